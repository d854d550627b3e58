/*
 * Lists the registered studies with the latest at the back and, whenever they exceed the limit,
 * drops the front one and asks by notification for its content to be removed.
 */
#include "core/model/library/ContentLimitProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/SettingsProxy.h"
#include "core/notifications/DataNotification.h"
#include "records/library/DICOMDataCommandInfo.h"

void ContentLimitProxy::onRegister()
{
    setMaxStudiesNumber(app().getSettingsProxy()->contentLimitSize());
}

void ContentLimitProxy::setMaxStudiesNumber(int limit)
{
    _limit = std::max(limit, 1);
    evict();
}

// A study registered again moves to the back. With a limit of 2 and A, B listed, registering A
// gives B, A, and then C pushes out B.
void ContentLimitProxy::registerStudy(const QString& nodeID, const QString& dataMode)
{
    if (!_studies.empty() && _studies.back().nodeID == nodeID)
        return;
    unregisterStudy(nodeID);
    _studies.push_back({nodeID, dataMode});
    evict();
}

void ContentLimitProxy::unregisterStudy(const QString& nodeID)
{
    std::erase_if(_studies, [&](const Entry& entry) { return entry.nodeID == nodeID; });
}

void ContentLimitProxy::unregisterAllStudiesByDataMode(const QString& dataMode)
{
    std::erase_if(_studies, [&](const Entry& entry) { return entry.dataMode == dataMode; });
}

void ContentLimitProxy::evict()
{
    while (std::ssize(_studies) > _limit) {
        // A copy, because the entry leaves the list before the listeners are told of it.
        const Entry oldest = _studies.front();
        unregisterStudy(oldest.nodeID);
        sendNotification(DataNotification::REMOVE_STUDY_CONTENT, {oldest.nodeID}, oldest.dataMode);
    }
}
