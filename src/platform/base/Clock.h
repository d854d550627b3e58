// The one source of time. It follows the system's until a ManualClock takes over.
#pragma once

#include "platform/base/Subscription.h"

#include <QDateTime>

#include <functional>

namespace Clock {

inline constexpr int FRAME_MS = 16;

/// Milliseconds since an arbitrary moment; never runs backwards.
qint64 elapsed();
/// The local date and time.
QDateTime now();
QDate today();

/// Calls once, when elapsed() has reached `due`. Equal times run in the order of scheduling.
Subscription schedule(qint64 due, std::function<void()> callback);
/// Calls once a frame.
Subscription everyFrame(std::function<void()> callback);

} // namespace Clock

/// While one exists, time stands still except through advance().
class ManualClock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime::currentDateTime());
    ManualClock(const ManualClock&) = delete;
    ~ManualClock();

    /// Runs every timer and frame that falls due, each at its own time.
    void advance(qint64 milliseconds);
    /// Runs the per-frame callbacks once, without moving time.
    void runFrame();
};
