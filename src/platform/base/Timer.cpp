/*
 * Runs callbacks later, either through a Clock alarm or through Qt's event queue. A Timer owns one
 * alarm, and assigning a new one cancels the one before; a repeating timer is a chain of single
 * alarms, each of which sets the next.
 */
#include "platform/base/Timer.h"

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"

#include <QCoreApplication>

#include <utility>

void Timer::start(qint64 delayMs, Callback callback)
{
    _running = true;
    _alarm = Clock::schedule(Clock::elapsed() + std::max<qint64>(delayMs, 0),
                             [this, callback = std::move(callback)] {
                                 // Cleared first, so that a callback which starts the timer again
                                 // leaves it running.
                                 _running = false;
                                 callback();
                             });
}

void Timer::startRepeating(qint64 intervalMs, Callback callback)
{
    // At least 1, as repeatAt() divides by it.
    intervalMs = std::max<qint64>(intervalMs, 1);
    _running = true;
    repeatAt(Clock::elapsed() + intervalMs, intervalMs, std::move(callback));
}

void Timer::stop()
{
    _running = false;
    _alarm.cancel();
}

void Timer::repeatAt(qint64 due, qint64 intervalMs, Callback callback)
{
    _alarm = Clock::schedule(due, [this, due, intervalMs, callback = std::move(callback)] {
        // The beat does not drift, but beats missed while the thread was busy are dropped.
        const qint64 missed = (Clock::elapsed() - due) / intervalMs;
        // With due 1000, interval 100 and the clock at 1250, missed is 2 and the next beat is
        // 1300. It is set before the callback runs, so that a stop() in there cancels it.
        repeatAt(due + (missed + 1) * intervalMs, intervalMs, callback);
        callback();
    });
}

Subscription callLater(std::function<void()> callback)
{
    struct Call : Cancellable {
        std::function<void()> callback;
        void cancel() override { const auto dropped = std::exchange(callback, {}); }
    };
    const auto call = std::make_shared<Call>();
    call->callback = std::move(callback);
    const auto run = [call] {
        // Emptied before the run, so a cancel from inside the callback finds nothing to drop.
        if (const auto pending = std::exchange(call->callback, {}))
            runGuarded(pending);
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection);
    return Subscription(call);
}

void callLater(const QObject* owner, std::function<void()> callback)
{
    tieTo(owner, callLater(std::move(callback)));
}
