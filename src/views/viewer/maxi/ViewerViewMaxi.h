#pragma once

#include "platform/ui/List.h"
#include "platform/ui/Toggles.h"
#include "records/viewer/SplitScreenMode.h"
#include "views/viewer/ViewerView.h"

#include <array>

class ImagePanel;
class SortCalloutV3;

/// The tablet's viewer: up to four image panels, the study or the series list, or both.
class ViewerViewMaxi : public ViewerView, public IAlertView {
public:
    static constexpr Word TYPE{"ViewerViewMaxi"};

    ViewerViewMaxi();

    /// A ViewerDisplayStructure word.
    const QString& displayStructure() const { return _requestedStructure; }
    /// Raises DISPLAY_STRUCTURE_CHANGE when it changes anything, at the earliest on creation.
    void setDisplayStructure(const QString& structure);
    /// From "combi" to "image", and from anything else to "combi".
    void showImage();
    void showLists();
    void showCombi() { setDisplayStructure(ViewerDisplayStructure::COMBI); }
    void showStudies();
    void showSeries();
    /// "studies" or "series".
    QString displayingContent() const;

    ImagePanel& imagePanel(int index) const { return *_panels.at(index); }
    void showPanels(int count);
    void setShowScreenLock(bool shown);
    void setScreensLocked(bool locked);

    List<StudyPtr>& studyList() const { return *_studyList; }
    List<ListItemSeriePtr>& seriesList() const { return *_seriesList; }
    SortCalloutV3& sortCallout() const { return *_sortCallout; }
    /// Marks a data mode in the filter, or none.
    void updateStudyMode(const std::optional<QString>& mode);
    void setOwnStudiesStatus(const QString& status, const QString& description);

    /// Also disables the lists.
    void setPlaying(bool playing) override;
    void setStandartUserUI(bool following) override;
    void setDemo(bool demo) override;
    void showAlert(const QString& text = {}, const QString& title = {}) override;

private:
    void onCreationComplete() override;

    QWidget* buildLists();
    QWidget* buildPanels();
    QWidget* buildControls();
    void commitStructure();
    void chooseStudyRows();
    void showStudyStatus();

    std::array<ImagePanel*, 4> _panels{};
    List<StudyPtr>* _studyList;
    List<ListItemSeriePtr>* _seriesList;
    SortCalloutV3* _sortCallout;
    RadioGroup _studyModeFilterGroup;
    Box* _studyFilterGroup = nullptr;
    Box* _listArea = nullptr;
    Box* _displayArea = nullptr;
    Box* _controls = nullptr;
    Button* _lockButton = nullptr;

    QString _requestedStructure = ViewerDisplayStructure::LIST;
    QString _committedStructure;
    QString _studyStatus;
    QString _studyStatusDescription;
    bool _screensLocked = false;
};
