/*
 * Collects messages in cells, one per id, and hands them over together at each timer tick.
 */
#include "services/synchronization/WaitingList.h"

#include <algorithm>
#include <utility>

void WaitingList::setDelay(int delay)
{
    _delay = delay;
    if (_timer.isRunning())
        startTimer();
}

void WaitingList::start()
{
    _cells.clear();
    startTimer();
}

void WaitingList::stop()
{
    _cells.clear();
    _timer.stop();
}

void WaitingList::addSyncObject(const SyncMessage& syncObject, const std::optional<QString>& id)
{
    // Messages without an id compare equal and share one cell.
    const auto cell = std::ranges::find(_cells, id, &WaitingListCell::id);
    if (cell == _cells.end())
        _cells.push_back({id, syncObject});
    else
        cell->syncObject.merge(syncObject);
}

void WaitingList::startTimer()
{
    _timer.startRepeating(_delay, [this] {
        // The list is emptied before the callback, so messages added during it wait for the next
        // tick.
        const Cells due = std::exchange(_cells, {});
        if (!due.empty() && onWaitingListStep)
            onWaitingListStep(due);
    });
}
