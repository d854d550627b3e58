#pragma once

#include "core/model/core/TempProxy.h"
#include "core/view/viewer/ViewerViewMediator.h"
#include "platform/base/Collection.h"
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
    void followSeries();
    void showSplit(const SplitScreenMode& mode);
    void removePanelMediators();
    void showStudyRows();
    void showStudyStatus();
    void highlightStudy();
    void showSeriesRows();
    void highlightSeries();
    void updateRowOf(const SeriesPtr& series,
                     const std::function<void(ListItemSerieData&)>& update);
    void wordCompletedRows();

    // The user's actions
    void passOnListActions();
    void passOnOtherActions();
    /// For what someone who follows a presenter may not do.
    template <class Data, class Function>
    void onUnlessFollowing(Event<Data> event, Function handler);
    static bool select(const SelectDICOMDataCommandInfo* request, const QString& what);
    void onViewOpenRequest(const ViewEvent::OpenRequest& request, const QString& what);
    void onDisplayStructureChange(const QString& structure);
    static void onStudyViewFilterChanged(const QString& mode);

    ViewerViewMaxi& _screen;
    const CollectionPtr<ListItemSeriePtr> _seriesRows = makeCollection<ListItemSeriePtr>();
    int _panelCount = 0;
};
