/*
 * Keeps the study list and the series list in step with the DICOM library. The study mediator
 * holds a collection that it sources, filters and sorts as the models change, and the collection's
 * own change signal brings the info text and the selection up to date. The series mediator redraws
 * from the study selected under the active key and changes single rows for smaller events.
 * Choosing a study leads to the series screen, and choosing a series leads to the viewer.
 */
#include "core/view/viewer/LibraryMediators.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/InfoNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/viewer/ListItemSerieData.h"
#include "services/date/DateService.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/ViewerViewMini.h"
#include "views/viewer/rows/StudyRows.h"

using namespace DICOMLibraryNotification;

namespace {

int byName(const StudyPtr& first, const StudyPtr& second)
{
    // Names that differ only in case compare as equal.
    return first->patientName.get().compare(second->patientName.get(), Qt::CaseInsensitive);
}

// An unreadable date counts as older than any other.
int newestFirst(const StudyPtr& first, const StudyPtr& second)
{
    const auto a = DateService::getDateFromStudyListFormattedString(first->studyDate);
    const auto b = DateService::getDateFromStudyListFormattedString(second->studyDate);
    // For 1 May against 3 May this gives 1 - 0 = 1, which puts the earlier date behind; equal
    // dates give 0.
    return int(a < b) - int(b < a);
}

/// The demo session shows all of its studies.
QString dataModeInForce()
{
    const ViewTypesProxy* modes = app().getViewTypeProxy();
    return modes->sessionMode() == SessionMode::DEMO_SESSION ? QString(DataMode::ALL)
                                                             : modes->displayingDataMode();
}

void selectStudy(const StudyPtr& study)
{
    Notifier::sendNotification(SelectNotification::SELECT_STUDY, {study->nodeID});
}

} // namespace

StudiesViewMiniMediator::StudiesViewMiniMediator(StudiesViewMini* view)
    : LibraryViewMediator(NAME, view), _screen(*view)
{
}

void StudiesViewMiniMediator::configView()
{
    LibraryViewMediator::configView();
    applyDemoSetting();
    _screen.studiesList().setDataProvider(_rows);
    on(_rows->changed, [this] {
        updateStudyListDescription();
        updateStudyListSelection();
    });
    updateStudyFilterFunction();
    updateStudySort();
    // A library that is still loading is left to STUDY_LIST_UPDATED, which fills the list later.
    if (app().dicomLibrary()->getStudiesLoadingStatus() == Status::COMPLETE)
        updateStudyList();
    updateStudyListDescription();
    followModels();
    followRows();
}

void StudiesViewMiniMediator::followModels()
{
    listen(STUDY_LOAD_STATUS, [this] {
        // Just this status empties the list; under the others the rows stay while the text
        // changes.
        if (app().dicomLibrary()->getStudiesLoadingStatus() == Status::NOT_LOADED)
            _rows->clear();
        updateStudyListDescription();
    });
    listen(STUDY_LIST_UPDATED, [this] { updateStudyList(); });
    listen(STUDY_LIST_CHANGED, [this] { updateStudyList(); });
    listen(STUDY_SELECTED, [this] { updateStudyListSelection(); });
    // The mode in force depends on both the session mode and the data mode, so a change of either
    // renews the filter.
    listen(DataNotification::SESSION_MODE_CHANGED, [this] { updateStudyFilterFunction(); });
    listen(DataNotification::DISPLAYING_DATA_MODE_CHANGED, [this] { updateStudyFilterFunction(); });
    listen(DataNotification::STUDY_SORTING_CHANGED, [this] { updateStudySort(); });
    listen(InfoNotification::SHOW_INFO,
           [this](const InfoNotificationData& info) { _screen.showAlert(info.text, info.title); });
}

void StudiesViewMiniMediator::followRows()
{
    using namespace ViewEvent;
    passOnRowRequests();
    onUnlessFollowing(SELECTION_REQUEST, selectStudy);
    onUnlessFollowing(OPEN_REQUEST, [](const StudyPtr& study) {
        // The selection goes first, because the series screen reads the selected study while it is
        // configured.
        selectStudy(study);
        Navigation::replace<SeriesViewMini>();
    });
    onUnlessFollowing(SHOW_HL7_REPORT, openHL7Report);
    on(view(), MODE_CHANGE, [](const QString& mode) {
        sendNotification(DataNotification::DISPLAYING_DATA_MODE_CHANGING, mode);
    });
}

void StudiesViewMiniMediator::updateStudyList()
{
    _rows->setSource(app().dicomLibrary()->getStudiesInformationList());
}

void StudiesViewMiniMediator::updateStudyFilterFunction()
{
    Collection<StudyPtr>::Filter filter;
    // In mode ALL the filter stays empty. Otherwise the mode is copied into it, and it keeps
    // comparing with that copy until a mode change replaces it here.
    if (const QString mode = dataModeInForce(); mode != DataMode::ALL)
        filter = [mode](const StudyPtr& study) { return study->ownership.get() == mode; };
    _rows->setFilter(filter);
    // The text for an empty list depends on the mode, so it has to change even if the rows stay
    // empty.
    updateStudyListDescription();
}

void StudiesViewMiniMediator::updateStudySort()
{
    const QString sorting = app().getViewTypeProxy()->studySorting();
    _rows->setSort(sorting == StudySorting::LAST_NAME    ? byName
                   : sorting == StudySorting::STUDY_DATE ? newestFirst
                                                         : Comparison<StudyPtr>());
}

void StudiesViewMiniMediator::updateStudyListDescription()
{
    const DICOMLibrary* library = app().dicomLibrary();
    const QString status = library->getStudiesLoadingStatus();
    // The text about missing studies needs both a finished load and no rows; an empty list during
    // loading shows the library's own text.
    _screen.setInfo(status == Status::COMPLETE && _rows->isEmpty()
                        ? noStudiesText(dataModeInForce())
                        : library->studiesLoadingInfo(),
                    status == Status::LOADING);
}

void StudiesViewMiniMediator::updateStudyListSelection()
{
    // This list follows the default key, while the series list follows the active one.
    _screen.studiesList().setSelectedItem(
        app().dicomLibrary()->getSelectedStudy(TService::DEFAULT_KEY));
}

SeriesViewMiniMediator::SeriesViewMiniMediator(SeriesViewMini* view)
    : LibraryViewMediator(NAME, view), _screen(*view), _rows(*view->list().list())
{
}

void SeriesViewMiniMediator::configView()
{
    LibraryViewMediator::configView();
    applyDemoSetting();
    showStudy();
    followSeries(_rows);
    listen(STUDY_LIST_UPDATED, [this] { showStudy(); });
    listen(LIBRARY_RESET, [this] { showStudy(); });
    listen(ViewNotification::ACTIVE_KEY_CHANGED, [this] { showStudy(); });
    listen(STUDY_SELECTED, [this](const SelectedStudyWrapper& selection) {
        // A selection made under another key does not concern this list.
        if (selection.key == activeKey())
            showStudy();
    });
    listen(SERIES_LOADING_STATUS, [this](const StudyPtr& study) {
        if (study == shownStudy())
            showStudy();
    });
    listen(SERIES_ADDED, [this](const SeriesPtr& series) {
        // The test for a study comes first, as nothing may be selected. A series of the shown
        // study is added as one row, without a full redraw.
        if (shownStudy() && series->parentStudyNodeID == shownStudy()->nodeID.get())
            _rows.append(series);
    });

    passOnRowRequests();
    onUnlessFollowing(ViewEvent::SELECTION_REQUEST, [](const ListItemSeriePtr& row) {
        sendNotification(SelectNotification::SELECT_SERIES,
                         {row->parentNodeID, row->id, {}, activeKey()});
        Navigation::replace<ViewerViewMini>();
    });
}

void SeriesViewMiniMediator::showStudy()
{
    const StudyPtr study = shownStudy();
    _screen.showStudy(study);
    _screen.list().setListInfo(study ? study->loadingInfo.get() : QString());
    // Rows appear once the study is complete. Until then, and with no study, a null is passed, and
    // the info text set above carries the state.
    _rows.show(study && study->status.get() == Status::COMPLETE ? study : nullptr);
}

StudyPtr SeriesViewMiniMediator::shownStudy()
{
    return app().dicomLibrary()->getSelectedStudy(activeKey());
}
