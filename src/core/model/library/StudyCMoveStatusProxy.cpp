/*
 * Keeps one timer for each data mode, so repeated requests while it runs lead to a single reload
 * notification.
 */
#include "core/model/library/StudyCMoveStatusProxy.h"

#include "core/notifications/DataNotification.h"

void StudyCMoveStatusProxy::addStudyListToMonitoring(const QString& dataMode)
{
    if (Timer& timer = _timers[dataMode]; !timer.isRunning()) {
        timer.start(updateDelay(), [dataMode] {
            sendNotification(DataNotification::RELOAD_STUDY_AND_COMPARE, {}, dataMode);
        });
    }
}
