/*
 * Keeps the worklists loaded and opens the patient lists. The scheduled task sends
 * UPDATE_STUDY_LISTS, UpdateStudyListsCommand turns that into one LOAD_SCHEDULING_LIST for each
 * idle worklist, and LoadSchedulingListCommand finds the model and hands it the request.
 */
#include "core/controller/worklists/WorklistCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/SchedulerProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/model/worklists/SchedulingProxy.h"
#include "core/notifications/DataNotification.h"
#include "views/worklists/PatientListScreens.h"

namespace {

QString worklistModelOf(const QString& requestType)
{
    if (requestType == SchedulingRequestData::R_TYPE_COMPLETED)
        return CompletedProxy::NAME;
    if (requestType == SchedulingRequestData::R_TYPE_SCHEDULED)
        return ScheduledProxy2::NAME;
    // Any other kind of request has to come with a model name, which bypasses this choice.
    throw std::logic_error("Unknown request type: " + requestType.toStdString());
}

} // namespace

void BeginViewerSessionCommand::execute()
{
    // The interval is 900,000 milliseconds, or fifteen minutes.
    app().retrieveProxy<SchedulerProxy>()->addScheduledTask(
        ScheduledTask::UPDATE_STUDY_LISTS, REFRESH_INTERVAL, DataNotification::UPDATE_STUDY_LISTS,
        true, true);
}

void UpdateStudyListsCommand::execute()
{
    for (const Word type :
         {SchedulingRequestData::R_TYPE_COMPLETED, SchedulingRequestData::R_TYPE_SCHEDULED}) {
        // A list still loading is passed over, so that requests do not pile up; the next run asks
        // again.
        if (app().retrieveProxy<ISchedulingModel>(worklistModelOf(type))->status() !=
            Status::LOADING)
            sendNotification(DataNotification::LOAD_SCHEDULING_LIST,
                             SchedulingRequestData::worklist(type));
    }
    // The timer only makes good a missing first load. A library in any other state is left alone.
    if (app().dicomLibrary()->getStudiesLoadingStatus() == Status::NOT_LOADED)
        sendNotification(DataNotification::RELOAD_STUDY_AND_COMPARE);
}

void LoadSchedulingListCommand::execute(const SchedulingRequestPtr& request,
                                        const QString& modelName)
{
    const QString name = modelName.isEmpty() ? worklistModelOf(request->requestType) : modelName;
    QStringList connectIds = app().getUserDataProxy()->connectIds();
    // Empty ids would leave bare commas: "a", "" and "b" become "a,b".
    connectIds.removeAll(QString());
    request->setConnectIds(connectIds.join(','));

    Proxy* model = app().findProxy(name);
    // A model with both interfaces is served by the first. A null model fails both casts and ends
    // in the throw, whose message then says "null".
    if (auto* plain = dynamic_cast<ISchedulingModel*>(model))
        plain->loadScheduling(request);
    else if (auto* cacheable = dynamic_cast<ICacheableSchedulingModel*>(model))
        cacheable->loadScheduling(request);
    else
        throw std::logic_error("Scheduling Model is unknown object: " +
                               (model ? name.toStdString() : "null"));
}

void OpenReviewedPatientListViewCommand::execute()
{
    push<ReviewedPatientListViewMini, ReviewedPatientListViewMaxi>();
}

void OpenCompletedPatientListViewCommand::execute()
{
    push<CompletedPatientListViewMini, CompletedPatientListViewMaxi>();
}

void OpenScheduledPatientListViewCommand::execute()
{
    push<ScheduledPatientListViewMini, ScheduledPatientListViewMaxi>();
}
