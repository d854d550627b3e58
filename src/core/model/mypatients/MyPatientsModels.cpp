/*
 * Matches rows of patient lists with the library's studies, caches scheduling lists by request,
 * and starts moves of studies. loadScheduling finds or creates the cache entry for a request, and
 * the loader's answer comes back through onAnswer, which fills that entry. Each change of status
 * goes through setStatus, which notifies the listeners; they can then read the entry with
 * getStatus and getList, using an equal request.
 */
#include "core/model/mypatients/MyPatientsModels.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DataNotification.h"
#include "records/search/FoundStudyInfo.h"
#include "services/parsers/search/MoveRequests.h"
#include "services/worklists/MyPatientsParser.h"

QString accessionNumberOf(const StudyInfo& study)
{
    return study.accessionNumber;
}

QString instanceUidOf(const StudyInfo& study)
{
    return study.studyInstanceUid;
}

StudyPtr findStudyOfRow(const StudyList& studies, const StudyInfo& row, StudyKey key)
{
    const QString wanted = key(row);
    const auto found =
        std::ranges::find(studies, wanted, [key](const StudyPtr& study) { return key(*study); });
    // An empty key matches nothing. Otherwise a row without an accession number would be paired
    // with the first study that also lacks one.
    return wanted.isEmpty() || found == studies.end() ? nullptr : *found;
}

CacheableSchedulingProxyBase::CacheableSchedulingProxyBase(QString name, ModelInitOptions options)
    : Proxy(std::move(name)), _options(std::move(options))
{
}

CacheableSchedulingProxyBase* CacheableSchedulingProxyBase::obtain(const QString& name)
{
    return obtainModel<CacheableSchedulingProxyBase>(
        name, ModelInitOptions{app().getAccessesProxy()->schedulingList2URL()});
}

CacheableSchedulingProxyBase::ItemPtr
CacheableSchedulingProxyBase::find(const SchedulingRequestData& request) const
{
    const auto found = std::ranges::find_if(
        _cache, [&](const ItemPtr& item) { return item->srData->isEqual(request); });
    return found == _cache.end() ? nullptr : *found;
}

Status CacheableSchedulingProxyBase::getStatus(const SchedulingRequestData& request) const
{
    const ItemPtr item = find(request);
    return item ? item->status : Status();
}

PatientListPtr CacheableSchedulingProxyBase::getList(const SchedulingRequestData& request) const
{
    const ItemPtr item = find(request);
    return item ? item->list : nullptr;
}

void CacheableSchedulingProxyBase::loadScheduling(const SchedulingRequestPtr& request)
{
    ItemPtr item = find(*request);
    if (!item) {
        item = _cache.emplace_back(std::make_shared<CacheItem>());
        item->srData = request;
        // The handlers hold a plain pointer to the entry. It stays valid when the cache grows,
        // because the cache stores shared pointers, and a shared pointer here would make the entry
        // keep itself alive through its own loader.
        item->loader.setHandlers(
            [this, owner = item.get()](const QString& text) { onAnswer(*owner, text); },
            [this, owner = item.get()](const QString& reason) {
                setStatus(*owner, {Status::ERROR, reason});
            });
    }
    // The entry's loader is reused for a reload, so a request still under way is closed first.
    item->loader.close();
    SchedulingProxy2Base::requestList(item->loader, *request, _options.serviceURL);
    setStatus(*item, {Status::LOADING, "Loading..."});
}

void CacheableSchedulingProxyBase::onAnswer(CacheItem& item, const QString& text)
{
    const PatientListAnswer answer(text);
    // An answer without rows is an error too, with NO_PATIENTS as the text when the answer brings
    // none of its own. The list from an earlier success stays in the entry.
    if (answer.error || answer.rows.empty())
        return setStatus(item,
                         {Status::ERROR, answer.error.value_or(PatientListAnswer::NO_PATIENTS)});
    // Stored before the status changes, so a listener that reacts to COMPLETE already finds the
    // list.
    item.list = std::make_shared<PatientList>(
        PatientList{{}, MyPatientsParser::convertMPJSON(answer.rows)});
    setStatus(item, {Status::COMPLETE, "Complete"});
}

void CacheableSchedulingProxyBase::setStatus(CacheItem& item, const Status& status)
{
    if (item.status.isEqual(status))
        return;
    item.status = status;
    sendNotification(DataNotification::SCHEDULING_STATUS_CHANGED,
                     CachedSchedulingStatus{status, item.srData}, proxyName());
}

void CacheableSchedulingProxyBase::clear()
{
    // Loops over a copy, because setStatus notifies listeners, and one that calls loadScheduling
    // may add to the cache during the loop.
    for (const ItemPtr& item : std::vector(_cache)) {
        item->loader.close();
        item->list = nullptr;
        setStatus(*item, {Status::NONE, "Not Loaded."});
    }
    _cache.clear();
}

PatientList MyPatientsProxyBase::getPatientList(PatientRows rows) const
{
    PatientList list{{}, MyPatientsParser::convertMPJSON(rows)};
    findAlreadyMovedStudies(list.studies);
    return list;
}

void MyPatientsProxyBase::findAlreadyMovedStudies(const std::vector<FoundStudyPtr>& rows)
{
    // Uses the unfiltered list, so a study that the current filter hides still counts as moved.
    const StudyList& library = app().dicomLibrary()->getUnfilteredStudyList();
    for (const FoundStudyPtr& row : rows)
        row->wasMoved = findStudyOfRow(library, *row, accessionNumberOf) != nullptr;
}

void MyPatientsMoverBase::moveSpecifiedStudies(const SpecifiedStudies& studies)
{
    const auto* rows = std::get_if<StudyList>(&studies);
    // get_if gives null when the variant holds something other than a study list, so the pointer
    // is tested before it is used.
    if (isMoving() || !rows || rows->empty())
        return;
    startMove(initOptions().cMoveURL, URLRequestMethod::GET,
              {{"cplMove", MoveRequests::cplMove(*rows)}});
}
