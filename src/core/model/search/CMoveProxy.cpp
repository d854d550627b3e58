/*
 * Runs moves side by side, each as a queue item with its own loader. start() queues the item,
 * announces it as loading and sends the request; the answer or the failure then ends in finish(),
 * which announces the outcome and drops the item. Both kinds of move go to one address and differ
 * in the variable that carries the studies.
 */
#include "core/model/search/CMoveProxy.h"

#include "core/notifications/DataNotification.h"
#include "records/library/StudyInfo.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/search/MoveRequests.h"
#include "services/parsers/search/SearchParsers.h"

namespace {

void requireStudies(const StudyList& studies)
{
    if (studies.empty())
        throw std::invalid_argument("studies parameter can't be undefined or empty");
}

Status outcomeOf(const QString& text)
{
    const XmlAnswer answer(text, MoveResponseParser::getErrors);
    return answer.failed() ? Status{Status::ERROR, answer.error}
                           : Status{Status::COMPLETE, MoveResponseParser::parse(answer.root)};
}

} // namespace

std::optional<Status> CMoveProxy::getStatus(const QString& studyInstanceUid) const
{
    return findStatus(
        [&](const StudyInfo& study) { return study.studyInstanceUid == studyInstanceUid; });
}

std::optional<Status> CMoveProxy::getStatusByAccNum(const QString& accessionNumber) const
{
    return findStatus(
        [&](const StudyInfo& study) { return study.accessionNumber == accessionNumber; });
}

std::optional<Status>
CMoveProxy::findStatus(const std::function<bool(const StudyInfo&)>& matches) const
{
    // The queue is in order of start, so the older of two moves with the same study answers.
    for (const ItemPtr& item : _queue) {
        if (std::ranges::any_of(item->studyList, [&](const StudyPtr& s) { return matches(*s); }))
            return item->status;
    }
    return std::nullopt;
}

void CMoveProxy::moveStudiesByUID(const StudyList& studies, const QString& cFindCache)
{
    requireStudies(studies);
    if (cFindCache.isEmpty())
        throw std::invalid_argument("cFindCache parameter can't be undefined or empty");
    start({studies, CMoveType::UID, cFindCache}, "multiQR",
          MoveRequests::multiQR(studies, cFindCache));
}

void CMoveProxy::moveStudiesByAccPID(const StudyList& studies)
{
    requireStudies(studies);
    start({studies, CMoveType::ACC_PID}, "cplMove", MoveRequests::cplMove(studies));
}

void CMoveProxy::start(const CMoveInstruction& move, const QString& variable, const QString& value)
{
    // The local pointer keeps the item alive to the end of start(), even if the move is dropped
    // from the queue before that.
    const ItemPtr item = _queue.emplace_back(std::make_shared<CMoveQueueItem>(move));
    item->loader.setRequestTimeOut(MoveRequests::TIME_OUT);
    item->loader.registerVariable(variable, value);
    // The handlers hold a plain reference: a shared pointer in them would make the item own itself
    // through its loader.
    item->loader.setHandlers(
        [this, &item = *item](const QString& answer) { finish(item, outcomeOf(answer)); },
        [this, &item = *item](const QString& reason) {
            finish(item, {Status::ERROR, reason});
        });
    // Announced before load(), so a request that fails at once cannot have its outcome overwritten
    // by "Loading".
    setStatus(*item, {Status::LOADING, "Loading"});
    item->loader.load(_options.cMoveURL);
}

void CMoveProxy::setStatus(CMoveQueueItem& item, const Status& status)
{
    item.status = status;
    sendNotification(DataNotification::CMOVE_STATUS_CHANGED, CMoveData(item), NAME);
}

void CMoveProxy::finish(CMoveQueueItem& item, const Status& status)
{
    // The item is still queued while the outcome is announced, so a listener can still look it up
    // with getStatus().
    setStatus(item, status);
    _queue.remove_if([&](const ItemPtr& queued) { return queued.get() == &item; });
}

void CMoveProxy::onRemove()
{
    for (const ItemPtr& item : std::exchange(_queue, {}))
        item->loader.abandon();
}
