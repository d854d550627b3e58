/*
 * Ties the completed, reviewed and scheduled patient lists to their models. The base class follows
 * the status of the one model it was given by name, turns screen events into load requests and
 * navigation, and leaves the painting to updateList(). The completed and scheduled lists show the
 * rows of their model alone. The reviewed list merges exams with the library's studies, so it
 * listens to both sources. Completed and reviewed share one model and divide its exams by the
 * reviewed flag.
 */
#include "core/view/worklists/PatientListMediators.h"

#include "core/model/library/DICOMLibrary.h"
#include "core/model/worklists/SchedulingProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/library/StudyInfo.h"
#include "records/reports/ReportViewData.h"
#include "services/worklists/MyPatientsParser.h"
#include "services/worklists/ReviewedList.h"
#include "views/worklists/PatientListScreens.h"

namespace {

// The completed screen asks with false and the reviewed one with true, so an exam falls into just
// one of the two. Erasing works on a local list, which leaves the model's own list whole for the
// other screen.
StudyList completedExams(bool reviewed)
{
    StudyList exams = app().retrieveProxy<CompletedProxy>()->studies();
    std::erase_if(exams, [&](const StudyPtr& exam) { return exam->reviewed != reviewed; });
    return exams;
}

// Both parts must hold: an ERROR whose text contains "Internal Server Error" matches in any letter
// case, while the same text under another status doesn't.
bool failedWith(const Status& status, const QString& phrase)
{
    return status.status == Status::ERROR &&
           status.description.contains(phrase, Qt::CaseInsensitive);
}

} // namespace

PatientListMediator::PatientListMediator(QString name, View* view, Word modelName, Word requestType)
    : ViewMediatorBase2(std::move(name), view), _modelName(modelName), _requestType(requestType)
{
}

void PatientListMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    applyDemoSetting();
    // Shows what the model already holds, since no notification need follow. The call reaches the
    // derived class's updateList(), which it could not do from the constructor.
    updateList();

    listen(DataNotification::SCHEDULING_STATUS_CHANGED,
           [this](const SchedulingStatus&, const QString& sender) {
               // The notification names its sender, so a change in another scheduling model
               // doesn't repaint this list.
               if (sender == _modelName)
                   updateList();
           });
    on(view(), ViewEvent::RELOAD, [this](const QString& info) { reload(info); });
    on(view(), ViewEvent::SELECTED, [](const StudyPtr& study) {
        // A selection without a study opens nothing.
        if (study)
            sendNotification(ViewNotification::OPEN_REPORT_VIEW, study);
    });
    on(view(), ViewEvent::ADVANCED_SEARCH, [](const QRetrievePtr& query) {
        sendNotification(ViewNotification::OPEN_SIMPLE_SEARCH_VIEW, query);
    });
    relay(ViewEvent::OWN_STUDY_LIST, ViewNotification::OPEN_REVIEWED_PATIENT_LIST_VIEW);
    relay(ViewEvent::COMPLETED_PATIENTS, ViewNotification::OPEN_COMPLETED_PATIENT_LIST_VIEW);
    relay(ViewEvent::SCHEDULED_PATIENTS, ViewNotification::OPEN_SCHEDULED_PATIENT_LIST_VIEW);
}

// The info text plays no part here; the reviewed list's override uses it to choose what to load.
void PatientListMediator::reload(const QString&)
{
    sendNotification(DataNotification::LOAD_SCHEDULING_LIST,
                     SchedulingRequestData::worklist(_requestType));
}

// A model must be registered under the name given to the constructor, as the result is
// dereferenced.
ISchedulingModel& PatientListMediator::model() const
{
    return *app().retrieveProxy<ISchedulingModel>(_modelName);
}

Status PatientListMediator::modelStatus() const
{
    const Status status{model().status(), model().statusDescription()};
    // Keeps the ERROR state and drops only the description. Other descriptions pass unchanged,
    // which the reviewed list needs in order to recognise NO_PATIENTS.
    return failedWith(status, "internal server error") ? Status{Status::ERROR} : status;
}

CompletedPatientListViewMaxiMediator::CompletedPatientListViewMaxiMediator(View* view, QString name)
    : PatientListMediator(std::move(name), view, CompletedProxy::NAME,
                          SchedulingRequestData::R_TYPE_COMPLETED),
      _screen(require<ICompletedListView>("viewComponent should implement ICompletedListView"))
{
}

void CompletedPatientListViewMaxiMediator::onRemove()
{
    _screen->setCompletedListData({});
}

void CompletedPatientListViewMaxiMediator::updateList()
{
    const auto [status, description] = modelStatus();
    _screen->setCompletedListStatus(status, description);
    // Rows are replaced only on COMPLETE. In any other state the earlier rows stay in place under
    // the new status.
    if (status == Status::COMPLETE)
        _screen->setCompletedListData(completedExams(false));
}

ReviewedPatientListViewMaxiMediator::ReviewedPatientListViewMaxiMediator(View* view, QString name)
    : PatientListMediator(std::move(name), view, CompletedProxy::NAME,
                          SchedulingRequestData::R_TYPE_COMPLETED),
      _screen(require<IReviewedListView>("viewComponent should implement IReviewedListView"))
{
}

void ReviewedPatientListViewMaxiMediator::onRegister()
{
    // The base already runs updateList() here; the library's own status follows separately.
    PatientListMediator::onRegister();
    updateLibraryStatus();
    listen(DICOMLibraryNotification::STUDY_LIST_CHANGED, [this] { updateList(); });
    listen(DICOMLibraryNotification::STUDY_LIST_UPDATED, [this] { updateList(); });
    listen(DICOMLibraryNotification::STUDY_LOAD_STATUS, [this] { updateLibraryStatus(); });
}

void ReviewedPatientListViewMaxiMediator::onRemove()
{
    _screen->setReviewedListData({});
}

void ReviewedPatientListViewMaxiMediator::updateList()
{
    // Without completed exams there may still be the library's studies to show.
    const Status status = modelStatus();
    if (failedWith(status, PatientListAnswer::NO_PATIENTS))
        _screen->setReviewedListStatus(Status::COMPLETE);
    else
        _screen->setReviewedListStatus(status.status, status.description);
    if (status.status == Status::COMPLETE)
        rebuildList();
}

void ReviewedPatientListViewMaxiMediator::reload(const QString& info)
{
    // RETRIEVED asks for the studies to be loaded again, and any other text loads the worklist as
    // the base does.
    if (info == ReviewedPatientListView::RETRIEVED)
        sendNotification(DataNotification::RELOAD_STUDY_AND_COMPARE);
    else
        PatientListMediator::reload(info);
}

void ReviewedPatientListViewMaxiMediator::updateLibraryStatus()
{
    // The monitor is optional, unlike the list interface that require() fetches in the
    // constructor. A view without it gets no library status, and no rebuild starts from here.
    auto* monitor = viewAs<IOperationMonitorView>();
    if (!monitor)
        return;
    const DICOMLibrary* library = app().dicomLibrary();
    monitor->setStatus(library->getStudiesLoadingStatus(), library->studiesLoadingInfo());
    if (library->getStudiesLoadingStatus() == Status::COMPLETE)
        rebuildList();
}

// Builds the whole list anew from the reviewed exams and the library. Nothing is kept between
// calls, so it doesn't matter whether the worklist or the library completes first.
void ReviewedPatientListViewMaxiMediator::rebuildList()
{
    const DICOMLibrary* library = app().dicomLibrary();
    _screen->setReviewedListData(mergeReviewedList(completedExams(true),
                                                   library->getUnfilteredStudyList(),
                                                   library->getStudiesInformationList()));
}

ScheduledPatientListViewMaxiMediator::ScheduledPatientListViewMaxiMediator(View* view, QString name)
    : PatientListMediator(std::move(name), view, ScheduledProxy2::NAME,
                          SchedulingRequestData::R_TYPE_SCHEDULED),
      _screen(require<IScheduledListView>("viewComponent should implement IScheduledListView"))
{
}

void ScheduledPatientListViewMaxiMediator::onRemove()
{
    _screen->setScheduledListData({});
}

void ScheduledPatientListViewMaxiMediator::updateList()
{
    const auto [status, description] = modelStatus();
    _screen->setScheduledListStatus(status, description);
    // The model's list is dereferenced only once the status says that it is complete.
    if (status == Status::COMPLETE)
        _screen->setScheduledListData(model().schedulingList()->rows);
}
