#pragma once

#include "core/model/core/TempProxy.h"
#include "core/view/viewer/SeriesRowsBinding.h"
#include "core/view/viewer/ViewerViewMediator.h"
#include "records/viewer/SplitScreenMode.h"

class ViewerViewMaxi;

/// What the tablet viewer opens with. Its navigator writes it.
struct ViewerViewMaxiState {
    static constexpr TempKey<ViewerViewMaxiState> KEY{Word{"ViewerViewMaxi"}};

    QString displayStructure = ViewerDisplayStructure::IMAGE;
};

/// Fills the tablet viewer's lists, gives each of its panels a mediator, and passes on what the
/// user does in the lists.
class ViewerViewMaxiMediator : public ViewerViewMediator {
public:
    static constexpr Word NAME{"ViewerViewMaxiMediator"};

    explicit ViewerViewMaxiMediator(ViewerViewMaxi* view);

private:
    void configView() override;
    void removeView() override;

    void switchTool(const ToolPtr& tool) override;
    void stepImage(bool forward) override;
    void showPlaying(bool playing) override;
    void showActiveKey() override;

    void followLayout();
    void followStudies();
    void showSplit(const SplitScreenMode& mode);
    void removePanelMediators();
    void showStudyRows();
    void showStudyStatus();
    void highlightStudy();
    void showSeriesRows();
    void wordCompletedRows();

    // The user's actions
    void passOnListActions();
    void passOnOtherActions();
    static bool select(const SelectDICOMDataCommandInfo* request, const QString& what);
    void onViewOpenRequest(const ViewEvent::OpenRequest& request, const QString& what);
    void onDisplayStructureChange(const QString& structure);

    ViewerViewMaxi& _screen;
    SeriesRowsBinding _seriesRows;
    int _panelCount = 0;
};
