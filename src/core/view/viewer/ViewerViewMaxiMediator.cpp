// From the models to the screen. ViewerViewMaxiActions.cpp has the other direction.
#include "core/view/viewer/ViewerViewMaxiMediator.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/InfoNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/viewer/ImagePanelMediator.h"
#include "records/viewer/ListItemSerieData.h"
#include "services/help/SortService.h"
#include "services/help/VService.h"
#include "views/viewer/ImagePanel.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/worklists/StudyListControls.h"

using namespace DICOMLibraryNotification;

namespace {

// Registration and removal both derive the name from the panel's index, which is how a mediator is
// found again without keeping a pointer to it.
QString panelMediatorName(int index)
{
    return VService::getIPMNameByKey(QString::number(index));
}

} // namespace

ViewerViewMaxiMediator::ViewerViewMaxiMediator(ViewerViewMaxi* view)
    : ViewerViewMediator(NAME, view), _screen(*view), _seriesRows(view->seriesList())
{
}

// Shows the present state first and then subscribes, because the listeners only report later
// changes.
void ViewerViewMaxiMediator::configView()
{
    ViewerViewMediator::configView();
    _screen.setScreensLocked(app().getViewProxy()->screensLocked());
    _screen.sortCallout().setSortingValue(app().getViewTypeProxy()->studySorting());
    showSplit(app().getViewProxy()->splitScreenMode());
    showStudyStatus();
    showStudyRows();

    followLayout();
    followStudies();
    followSeries(_seriesRows);
    listen(IMAGES_LOADING_STATUS, [this] { wordCompletedRows(); });
    passOnListActions();
    passOnOtherActions();
    // Comes last so that the handler for display structure changes is already in place when the
    // first structure is set.
    _screen.setDisplayStructure(_temp->getProperty(ViewerViewMaxiState::KEY).displayStructure);
}

void ViewerViewMaxiMediator::removeView()
{
    // The panels' mediators were registered separately by showSplit(), so they are removed here,
    // before the base class removes the view.
    removePanelMediators();
    ViewerViewMediator::removeView();
}

void ViewerViewMaxiMediator::followLayout()
{
    using namespace ViewNotification;
    listen(SHOW_STUDY_LIST, [this] { _screen.setDisplayStructure(ViewerDisplayStructure::LIST); });
    listen(SHOW_SERIES_LIST,
           [this] { _screen.setDisplayStructure(ViewerDisplayStructure::COMBI); });
    listen(SHOW_FULL_IMAGE, [this] { _screen.setDisplayStructure(ViewerDisplayStructure::IMAGE); });
    listen(SPLIT_SCREEN_MODE_CHANGED, [this](const SplitScreenMode& mode) { showSplit(mode); });
    listen(SCREEN_LOCK_CHANGED, [this](bool locked) { _screen.setScreensLocked(locked); });
    listen(InfoNotification::SHOW_INFO,
           [this](const InfoNotificationData& info) { _screen.showAlert(info.text, info.title); });
}

void ViewerViewMaxiMediator::followStudies()
{
    // Used where the library's content may have changed as a whole. Changes of mode or sorting
    // affect only the study rows.
    const auto showAll = [this] {
        showStudyRows();
        showSeriesRows();
    };
    listen(STUDY_LOAD_STATUS, [this] { showStudyStatus(); });
    listen(STUDY_LIST_UPDATED, showAll);
    listen(LIBRARY_RESET, showAll);
    listen(STUDY_LIST_CHANGED, [this] { showStudyRows(); });
    listen(DataNotification::SESSION_MODE_CHANGED, [this] { showStudyRows(); });
    listen(DataNotification::DISPLAYING_DATA_MODE_CHANGED, [this] { showStudyRows(); });
    listen(DataNotification::STUDY_SORTING_CHANGED, [this] { showStudyRows(); });
    // The two lists follow different panels: the series rows belong to the active one, the
    // highlight to the first. With the second panel active, a study selected for the first moves
    // the highlight and leaves the series rows alone.
    listen(STUDY_SELECTED, [this](const SelectedStudyWrapper& selection) {
        if (selection.key == activeKey())
            showSeriesRows();
        highlightStudy();
    });
}

void ViewerViewMaxiMediator::showPlaying(bool playing)
{
    ViewerViewMediator::showPlaying(playing);
    sendNotification(playing ? ViewNotification::DISABLE_NAVIGATOR_ACTIONBAR
                             : ViewNotification::ENABLE_NAVIGATOR_ACTIONBAR);
}

// Another active panel may hold another study, so the series rows are filled again.
void ViewerViewMaxiMediator::showActiveKey()
{
    ViewerViewMediator::showActiveKey();
    showSeriesRows();
}

// Rebuilds all panels for the new mode: old mediators out, panels laid out, then one mediator
// registered for each index.
void ViewerViewMaxiMediator::showSplit(const SplitScreenMode& mode)
{
    // Must run while _panelCount still holds the old number. Going from two panels to one removes
    // the mediators for 0 and 1, then registers 0 anew; with the new count, the one for 1 would
    // stay behind.
    removePanelMediators();
    _panelCount = mode.subscreenCount();
    _screen.setShowScreenLock(mode.isSeriesSplit());
    _screen.showPanels(_panelCount);
    for (int index = 0; index < _panelCount; ++index) {
        facade().registerMediator<ImagePanelMediator>(
            panelMediatorName(index), _screen.imagePanel(index), IPMInitOptions{mode, index});
    }
}

void ViewerViewMaxiMediator::removePanelMediators()
{
    for (int index = 0; index < _panelCount; ++index)
        facade().removeMediator(panelMediatorName(index));
    // The zero makes a second call do nothing, as when the view is removed with no split shown in
    // between.
    _panelCount = 0;
}

void ViewerViewMaxiMediator::showStudyRows()
{
    const ViewTypesProxy* modes = app().getViewTypeProxy();
    // In a demo session there is no data mode to show, so the screen gets an empty value and the
    // list is sorted with DataMode::ALL.
    const auto mode = modes->sessionMode() == SessionMode::DEMO_SESSION
                          ? std::nullopt
                          : std::optional(modes->displayingDataMode());
    _screen.updateStudyMode(mode);
    _screen.studyList().setItems(
        SortService::sortStudyList(app().dicomLibrary()->getStudiesInformationList(),
                                   mode.value_or(DataMode::ALL), modes->studySorting()));
    // The highlight is set again after the rows have been replaced.
    highlightStudy();
}

void ViewerViewMaxiMediator::showStudyStatus()
{
    const DICOMLibrary* library = app().dicomLibrary();
    _screen.setOwnStudiesStatus(library->getStudiesLoadingStatus(), library->studiesLoadingInfo());
}

void ViewerViewMaxiMediator::highlightStudy()
{
    _screen.studyList().setSelectedItem(
        app().dicomLibrary()->getSelectedStudy(TService::DEFAULT_KEY));
}

void ViewerViewMaxiMediator::showSeriesRows()
{
    _seriesRows.show(app().dicomLibrary()->getSelectedStudy(activeKey()));
    wordCompletedRows();
}

// Touches only rows that are COMPLETE; the others keep their text. It has to run again after the
// rows are refilled, after a loading status and after a change of structure.
void ViewerViewMaxiMediator::wordCompletedRows()
{
    // In the LIST structure a finished row also tells the user to open the viewer.
    const bool listsOnly = _screen.displayStructure() == ViewerDisplayStructure::LIST;
    for (const ListItemSeriePtr& row : _seriesRows.rows()) {
        if (row->loadingStatus.get() == Status::COMPLETE)
            row->loadingInfo = listsOnly ? "Loading complete, open viewer" : "Loading complete";
    }
}
