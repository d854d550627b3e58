/*
 * Follows moved studies through two queues. registerMovedUIDs() adds instance UIDs to the moving
 * queue, and updateFromStudyList() trades each UID found in the library for its node id in the
 * retrieving queue. Once the list has no unloaded content, it requests the images of every queued
 * study and empties that queue.
 */
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"

#include "core/notifications/DataNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/help/DLService.h"

using namespace DataNotification;

namespace {

/// Whether the queue has changed.
bool assign(QStringList& queue, QStringList entries)
{
    entries.removeAll(QString());
    entries.removeDuplicates();
    // Compares the former queue with the cleaned entries: a queue of A given A, A and an empty
    // string stays A, so no notification follows.
    return std::exchange(queue, entries) != entries;
}

} // namespace

void StudyLoadingAutomatizationRPProxy::setMovingQueue(QStringList uids)
{
    if (assign(_movingQueue, std::move(uids)))
        sendNotification(MOVING_QUEUE_UPDATED, _movingQueue, proxyName());
}

void StudyLoadingAutomatizationRPProxy::setRetrievingQueue(QStringList nodeIDs)
{
    if (assign(_retrievingQueue, std::move(nodeIDs)))
        sendNotification(RETRIEVING_QUEUE_UPDATED, _retrievingQueue, proxyName());
}

void StudyLoadingAutomatizationRPProxy::registerMovedUIDs(const QStringList& uids)
{
    setMovingQueue(_movingQueue + uids);
}

void StudyLoadingAutomatizationRPProxy::updateFromStudyList(StudyList studies)
{
    QStringList stillMoving = _movingQueue;
    QStringList arrived;
    for (const StudyPtr& study : studies) {
        // The queue has no duplicates, so a second row with the same UID adds no second node id.
        if (stillMoving.removeOne(study->studyInstanceUid.get()))
            arrived << study->nodeID.get();
    }
    setMovingQueue(stillMoving);
    setRetrievingQueue(_retrievingQueue + arrived);

    // Until then the list is asked for again and again, and each request stops all image streams.
    if (DLService::hasUnloadedContent(studies))
        return;
    // Loops over a copy, since a listener may change the queue meanwhile.
    for (const QString& nodeID : QStringList(_retrievingQueue))
        sendNotification(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID}, proxyName());
    setRetrievingQueue({});
}

void StudyLoadingAutomatizationRPProxy::clear()
{
    setMovingQueue({});
    setRetrievingQueue({});
}
