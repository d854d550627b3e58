/*
 * Shows the priors found for a patient and opens a chosen study or series beside the one being
 * viewed. State changes of RPProxy bring in search answers and move results. A finished answer is
 * kept in _results with the patient it was asked for, and readExistentStudies() rebuilds the shown
 * list from it whenever the library or its selection changes. Opening a row first arranges two
 * panels, then sends the selection, and may close the screen. Maxi and Mini differ in how they
 * show a report.
 */
#include "core/view/reports/RelevantPriorsMediators.h"

#include "core/model/core/TempProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/reports/RPProxy.h"
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "objects/alerts/Alerts.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/reports/ReportViewData.h"
#include "records/search/CMoveData.h"
#include "views/reports/RelevantPriorsViews.h"

using namespace DataNotification;

namespace {

constexpr Word FIRST_PANEL{"0"};
constexpr Word SECOND_PANEL{"1"};

/// It outlives the screen, but not the session.
constexpr TempKey<Timer> RELOAD_TIMER{Word{"relevantPriorsReloadTimer"}};

/// Whether studies of this patient may be offered beside the one on the first panel.
bool suitsFirstPanel(const QString& patientId)
{
    // With nothing on the first panel every patient suits, even one without an id. Otherwise the
    // ids must match and not be empty: beside a study of "P1", "P1" passes while "P2" and "" fail.
    // Two empty ids do not count as the same patient.
    const StudyPtr viewed = app().dicomLibrary()->getSelectedStudy(FIRST_PANEL);
    return !viewed || (!patientId.isEmpty() && viewed->patientId.get() == patientId);
}

void showTwoPanels()
{
    Notifier::sendNotification(ViewNotification::SHOW_FULL_IMAGE);
    const SplitScreenMode mode{SplitScreenType::SERIES_SPLIT, SplitScreenStructure::S_1x2};
    // The mode is sent only when it differs, so a viewer already split 1x2 by series gets no
    // change request.
    if (app().getViewProxy()->splitScreenMode() != mode)
        Notifier::sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE, mode);
}

} // namespace

RelevantPriorsMediator::RelevantPriorsMediator(Word name, RelevantPriorsView* screen)
    : ViewMediatorBase(name, screen), _screen(screen)
{
}

void RelevantPriorsMediator::configView()
{
    ViewMediatorBase::configView();
    applyDemoSetting();
    // Done once by hand, because the listeners added next report later changes only.
    showSelectedStudies();
    followModels();
    passOnRowActions();
}

void RelevantPriorsMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    // State changes are ignored while the screen is inactive, so the current state is fetched here
    // to catch up.
    updateQFStateInView();
}

void RelevantPriorsMediator::onViewDeactive()
{
    ViewMediatorBase::onViewDeactive();
    // This empties the screen but not _results. On return, updateQFStateInView() fills the list
    // again if the search is still COMPLETE.
    _screen->setStudyList({});
}

void RelevantPriorsMediator::followModels()
{
    // The study on the first panel decides through suitsFirstPanel() whether the results may be
    // shown, so a new selection calls for a new list as well.
    listen(DICOMLibraryNotification::STUDY_SELECTED, [this] {
        showSelectedStudies();
        readExistentStudies();
    });
    listen(DICOMLibraryNotification::STUDY_LIST_CHANGED, [this] { readExistentStudies(); });
    listen(DICOMLibraryNotification::STUDY_LIST_UPDATED, [this] { readExistentStudies(); });
    // The notification names the model it comes from; changes of models other than RPProxy must
    // not touch this screen.
    listen(QF_STATE_CHANGE, [this](const QString&, const QString& model) {
        if (viewActive() && model == RPProxy::NAME)
            updateQFStateInView();
    });
    listen(MOVE_STATE_CHANGE, [this](const QString&, const QString& model) {
        if (viewActive() && model == RPProxy::NAME)
            updateMoveStateInView();
    });
    listen(MOVING_QUEUE_UPDATED, [this] { updateRetrieveQueue(); });
    listen(RETRIEVING_QUEUE_UPDATED, [this] { updateRetrieveQueue(); });
}

void RelevantPriorsMediator::passOnRowActions()
{
    using namespace ViewEvent;
    // A study that has a node id sends nothing. The others are asked for by studyInstanceUid, as
    // the node id is what they lack.
    on(view(), MOVE, [](const StudyPtr& study) {
        if (study->nodeID.isEmpty())
            sendNotification(MOVE_STUDIES, QStringList{study->studyInstanceUid}, RPProxy::NAME);
    });
    on(view(), LOAD_FULL_STUDY, [](const QString& nodeID) {
        sendNotification(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
    });
    on(view(), STOP_LOAD_FULL_STUDY, [](const QString& nodeID) {
        sendNotification(STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
    });
    // Studies and series arrive under one event; the handler's parameter type tells them apart.
    on(view(), OPEN_REQUEST, [this](const StudyPtr& study) { openStudy(study); });
    on(view(), OPEN_REQUEST, [this](const SeriesPtr& series) { openSeries(series); });
    on(view(), LOAD_REQUEST, [](const SeriesPtr& series) {
        sendNotification(LOAD_IMAGES, {series->parentStudyNodeID, series->id});
    });
    on(view(), STOP_LOAD_REQUEST, [](const SeriesPtr& series) {
        sendNotification(STOP_LOADING_IMAGES_IN_STUDY,
                         LoadDICOMDataCommandInfo{series->parentStudyNodeID, series->id});
    });
    on(view(), SHOW_HL7_REPORT, [this](const StudyPtr& study) { showReport(study); });
}

void RelevantPriorsMediator::showSelectedStudies()
{
    _screen->setSelectedStudyKey0(app().dicomLibrary()->getSelectedStudy(FIRST_PANEL));
    _screen->setSelectedStudyKey1(app().dicomLibrary()->getSelectedStudy(SECOND_PANEL));
}

void RelevantPriorsMediator::updateQFStateInView()
{
    const RPProxy& model = *app().getRPProxy();
    const QString state = model.studiesListState();
    _screen->setQROperation(model.lastRequestType(), state);
    if (state == QRProxyState::ERROR_REQUEST)
        return _screen->setStatusString(model.studiesListError(), Status::ERROR);
    // A state that is neither error nor complete clears the text, so an old error does not stay up
    // during a new search.
    if (state != QRProxyState::COMPLETE)
        return _screen->setStatusString({});

    const StudiesResponseData& answer = *model.studiesData();
    _results = answer.studiesList;
    // Taken from the request, and set before readExistentStudies(), which compares it with the
    // patient on the first panel.
    _patientOfResults = model.qRetrieveData()->patientId;
    readExistentStudies();
    // An answer without success still has its studies listed; its message is added to them.
    if (answer.status != StudiesResponseStatus::SUCCESS)
        _screen->setStatusString(answer.message);
}

void RelevantPriorsMediator::updateMoveStateInView()
{
    const RPProxy& model = *app().getRPProxy();
    _screen->setQROperation(model.lastRequestType(), model.moveState());
    if (model.moveState() == QRProxyState::ERROR_REQUEST)
        return _screen->setStatusString(model.moveError(), Status::ERROR);
    if (model.moveState() != QRProxyState::COMPLETE)
        return _screen->setStatusString({});

    (new ImageACPopUp(RelevantPriorsView::WARN_IMG))->open(_screen, true);
    // The callback captures nothing of the mediator, because it runs 5000 ms later and the screen
    // may be gone by then.
    _temp->getProperty(RELOAD_TIMER).start(RGSLD, [] {
        sendNotification(RELOAD_STUDY_AND_COMPARE);
    });
}

void RelevantPriorsMediator::updateRetrieveQueue()
{
    const ICMoveMonitor& monitor = *app().getStudyLoadingAutomatizationRPProxy();
    // Both queues must be empty before the waiting text goes. With nothing left to move but one
    // study still being retrieved, it stays.
    const bool isIdle = monitor.movingQueue().isEmpty() && monitor.retrievingQueue().isEmpty();
    _screen->setStatusString(isIdle ? QString() : WAIT_FOR_RETRIEVE);
}

void RelevantPriorsMediator::readExistentStudies()
{
    // Works on a copy, so _results keeps the records as they were found. Each rebuild starts from
    // those, and a study that has left the library falls back to its search record.
    StudyList shown = suitsFirstPanel(_patientOfResults) ? _results : StudyList();
    for (StudyPtr& study : shown) {
        if (StudyPtr known = RPProxy::findInLibrary(*study))
            study = std::move(known);
    }
    _screen->setStudyList(shown);
}

void RelevantPriorsMediator::openStudy(const StudyPtr& study)
{
    const QString nodeID = study->nodeID;
    // Read before SELECT_STUDY is sent, so the test at the end tells whether the first panel was
    // filled before this opening.
    const QString viewedID = app().dicomLibrary()->getSelectedStudyNodeID(FIRST_PANEL);
    if (nodeID == viewedID) {
        SimpleInformationAlert::showOver(_screen,
                                         "This study is being viewed on the first screen.");
        return;
    }
    showTwoPanels();
    sendNotification(SELECT_STUDY, {nodeID, {}, {}, SECOND_PANEL});
    // The screen closes only if there is a study to compare with. With an empty first panel it
    // stays open after the prior has gone to the second.
    if (!viewedID.isEmpty())
        Navigation::pop();
}

void RelevantPriorsMediator::openSeries(const SeriesPtr& series)
{
    const DICOMLibrary& library = *app().dicomLibrary();
    if (series->id == library.getSelectedSerieID(FIRST_PANEL)) {
        SimpleInformationAlert::showOver(_screen,
                                         "This series is being viewed on the first screen.");
        return;
    }
    // A series of the study on the first panel replaces what is shown there; a series of another
    // study goes to the second panel.
    const bool isOfFirst = series->parentStudyNodeID == library.getSelectedStudyNodeID(FIRST_PANEL);
    showTwoPanels();
    sendNotification(
        SELECT_SERIES,
        {series->parentStudyNodeID, series->id, {}, isOfFirst ? FIRST_PANEL : SECOND_PANEL});
    // Tests the panel that was not just given a series, and closes the screen if that one is
    // filled. With study 10 on the first panel, a series of study 11 goes to the second and the
    // screen closes if the first shows a series. Another series of study 10 goes to the first, and
    // the screen stays until the second has one.
    if (library.getSelectedSeries(isOfFirst ? SECOND_PANEL : FIRST_PANEL))
        Navigation::pop();
}

void RelevantPriorsViewMaxiMediator::showReport(const StudyPtr& study)
{
    sendNotification(ViewNotification::OPEN_REPORT_VIEW, study);
}

void RelevantPriorsViewMiniMediator::showReport(const StudyPtr& study)
{
    openHL7Report(study);
}
