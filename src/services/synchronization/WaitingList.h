// Bounds the traffic of a gesture: messages wait for the next tick, and of each key only the newest
// value leaves.
#pragma once

#include "platform/base/Timer.h"
#include "records/conference/SyncMessage.h"

#include <optional>

struct WaitingListCell {
    std::optional<QString> id;
    SyncMessage syncObject;
};

class WaitingList {
public:
    static constexpr int DEFAULT_DELAY = 250;
    using Cells = std::vector<WaitingListCell>;

    explicit WaitingList(int delay = DEFAULT_DELAY) : _delay(delay) {}

    /// Takes the cells, oldest first, at each tick that finds any.
    std::function<void(const Cells&)> onWaitingListStep;

    /// The period in milliseconds.
    int delay() const { return _delay; }
    void setDelay(int delay);

    // Both drop what is waiting.
    void start();
    void stop();

    /// Merges the message into the waiting one of the same id.
    void addSyncObject(const SyncMessage& syncObject, const std::optional<QString>& id = {});

private:
    void startTimer();

    int _delay;
    Cells _cells;
    Timer _timer;
};
