// Calls that happen later: after a delay on the Clock, or on the next turn of the event loop.
#pragma once

#include "platform/base/Subscription.h"

#include <QtGlobal>

#include <functional>

/// Starting a running timer starts it anew. It may be stopped, started or destroyed in its own
/// callback.
class Timer {
public:
    using Callback = std::function<void()>;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(qint64 delayMs, Callback callback);
    void startRepeating(qint64 intervalMs, Callback callback);
    void stop();
    bool isRunning() const { return _running; }

private:
    void repeatAt(qint64 due, qint64 intervalMs, Callback callback);

    Subscription _alarm;
    bool _running = false;
};

/// Calls on the next turn of the event loop, in the order of asking.
Subscription callLater(std::function<void()> callback);
/// The same, unless `owner` is destroyed first.
void callLater(const QObject* owner, std::function<void()> callback);
