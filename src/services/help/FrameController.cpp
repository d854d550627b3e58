/*
 * Collects tasks in a queue and counts frames until they are due, then runs them in order and
 * stops listening.
 */
#include "services/help/FrameController.h"

#include "platform/base/Clock.h"

#include <algorithm>

void FrameController::doOnNextFrame(const std::vector<Task>& tasks)
{
    std::ranges::copy_if(tasks, std::back_inserter(_queue),
                         [](const Task& task) { return bool(task); });
    // Tasks added during a countdown join it and do not restart it, so they may wait fewer frames.
    if (_queue.empty() || _listening.isActive())
        return;
    _framesSeen = 0;
    _listening = Clock::everyFrame([this] { onFrame(); });
}

void FrameController::removeAllTasks()
{
    _listening.cancel();
    _queue.clear();
}

bool FrameController::hasFunctionInTaskList(const Task& task) const
{
    return std::ranges::find(_queue, task) != _queue.end();
}

void FrameController::onFrame()
{
    // With `_frames` at 3, two frames pass and the third runs the queue.
    if (++_framesSeen < _frames)
        return;
    _listening.cancel();
    // A task may destroy the controller, so `alive` is tested before the queue is touched again.
    for (const auto alive = _lifetime.watch(); alive && !_queue.empty();) {
        const Task task = _queue.front();
        _queue.pop_front();
        (*task)();
    }
}
