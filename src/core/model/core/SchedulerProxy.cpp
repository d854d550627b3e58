/*
 * Keeps named tasks in a map and lets the timer of each one send its notification.
 */
#include "core/model/core/SchedulerProxy.h"

void SchedulerProxy::addScheduledTask(const QString& id, int timeOut, Notification<> notification,
                                      bool start, bool runNow)
{
    // A taken id ends the call here, so neither start nor runNow has an effect on the existing
    // task.
    if (!_tasks.try_emplace(id, timeOut, notification).second)
        return;
    if (start)
        startScheduledTask(id);
    // Independent of start: with start false and runNow true, the notification goes out once and
    // the timer stays idle.
    if (runNow)
        sendNotification(notification);
}

void SchedulerProxy::startScheduledTask(const QString& id)
{
    const auto found = _tasks.find(id);
    if (found == _tasks.end() || found->second.timer.isRunning())
        return;
    SchedulerProxyCell& task = found->second;
    // The lambda holds its own copy of the notification, so it does not refer back to the cell.
    task.timer.startRepeating(task.timeOut, [due = task.notification] { sendNotification(due); });
}

void SchedulerProxy::stopScheduledTask(const QString& id)
{
    if (const auto found = _tasks.find(id); found != _tasks.end())
        found->second.timer.stop();
}
