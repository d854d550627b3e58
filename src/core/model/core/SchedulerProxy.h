/*
 * Declares a scheduler of repeating notifications, with an interface that callers can use without
 * the proxy behind it. A task is added under an id, may be stopped and started again under that
 * id, and is forgotten when it is removed or the whole scheduler is cleared.
 */
#pragma once

#include "platform/base/Timer.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"

#include <map>

namespace ScheduledTask {
inline constexpr Word UPDATE_STUDY_LISTS{"updateStudyLists"};
}

class ISchedulerProxy {
public:
    virtual ~ISchedulerProxy() = default;

    /// Does nothing at all when the id is in use.
    virtual void addScheduledTask(const QString& id, int timeOut, Notification<> notification,
                                  bool start = true, bool runNow = false) = 0;
    /// A task that runs already keeps its period.
    virtual void startScheduledTask(const QString& id) = 0;
    // Keeps the task, so startScheduledTask() can resume it with the same period; an unknown id is
    // ignored.
    virtual void stopScheduledTask(const QString& id) = 0;
    // Frees the id, so that another task may be added under it.
    virtual void removeScheduledTask(const QString& id) = 0;
};

struct SchedulerProxyCell {
    // Lets try_emplace build the cell in place inside the map, so the timer is not copied or
    // moved.
    SchedulerProxyCell(int timeOut, Notification<> notification)
        : timeOut(timeOut), notification(notification)
    {
    }

    // The period in milliseconds.
    int timeOut;
    Notification<> notification;
    Timer timer;
};

/// Sends notifications periodically, each task on a timer of its own.
class SchedulerProxy : public Proxy, public ISchedulerProxy, public IClearable {
public:
    static constexpr Word NAME{"SchedulerProxy"};

    SchedulerProxy() : Proxy(NAME) {}

    void addScheduledTask(const QString& id, int timeOut, Notification<> notification,
                          bool start = true, bool runNow = false) override;
    void startScheduledTask(const QString& id) override;
    void stopScheduledTask(const QString& id) override;
    void removeScheduledTask(const QString& id) override { _tasks.erase(id); }
    void clear() override { _tasks.clear(); }

private:
    // Leaves no task behind once the proxy is taken off the bus.
    void onRemove() override { clear(); }

    std::map<QString, SchedulerProxyCell> _tasks;
};
