#include "core/model/worklists/SchedulingProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"
#include "records/search/FoundStudyInfo.h"
#include "services/worklists/MyPatientsParser.h"

namespace {

constexpr Word NOT_LOADED_TEXT{"Not loaded"};

} // namespace

SchedulingProxy::SchedulingProxy(const QString& name)
    : Proxy(name), _status{Status::NONE, NOT_LOADED_TEXT}
{
    if (name.isEmpty())
        throw std::invalid_argument("Proxy name can't be undefined");
    _loader.setHandlers([this](const QString& text) { onComplete(text); },
                        [this](const QString& reason) { setStatus(Status::ERROR, reason); });
}

void SchedulingProxy::loadScheduling(const SchedulingRequestPtr& request)
{
    _request = request;
    _loader.close();
    send(_loader, *request);
    setStatus(Status::LOADING, "Loading");
}

void SchedulingProxy::clear()
{
    _loader.close();
    _list = nullptr;
    _request = nullptr;
    setStatus(Status::NONE, NOT_LOADED_TEXT);
}

void SchedulingProxy::send(SimpleDataLoader& loader, const SchedulingRequestData& request) const
{
    loader.urlRequestMethod = URLRequestMethod::POST;
    loader.registerVariable("connectId", request.connectIds());
    loader.registerVariable("dateRange", request.dateRange());
    loader.load(app().getAccessesProxy()->schedulingListURL());
}

void SchedulingProxy::onComplete(const QString& text)
{
    PatientListAnswer answer(text);
    if (answer.error) {
        setStatus(Status::ERROR, *answer.error);
    } else if (answer.rows.empty()) {
        onNoPatients();
        setStatus(Status::ERROR, PatientListAnswer::NO_PATIENTS);
    } else {
        _list = std::make_shared<PatientList>(getPatientList(std::move(answer.rows)));
        setStatus(Status::COMPLETE, "Complete");
    }
}

void SchedulingProxy::setStatus(Word status, const QString& description)
{
    if (status == _status.status)
        return;
    _status = {status, description};
    sendNotification(DataNotification::SCHEDULING_STATUS_CHANGED, _status.status, proxyName());
}

void SchedulingProxy2Base::requestList(SimpleDataLoader& loader,
                                       const SchedulingRequestData& request, const QString& address)
{
    loader.urlRequestMethod = URLRequestMethod::POST;
    loader.registerVariable("dateRange", request.dateRange());
    loader.registerVariable("type", request.requestType);
    loader.registerVariable("group", request.group);
    loader.load(address);
}

void SchedulingProxy2Base::send(SimpleDataLoader& loader,
                                const SchedulingRequestData& request) const
{
    requestList(loader, request, app().getAccessesProxy()->schedulingList2URL());
}

StudyList CompletedProxy::studies() const
{
    const PatientListPtr list = schedulingList();
    return list ? StudyList(list->studies.begin(), list->studies.end()) : StudyList();
}

PatientList CompletedProxy::getPatientList(PatientRows rows) const
{
    return {{}, MyPatientsParser::convertMPJSON(rows)};
}
