#pragma once

#include "platform/base/Subscription.h"

#include <deque>
#include <functional>

/// Runs queued tasks a number of frames later.
class FrameController {
public:
    /// Shared, so that a task can be recognised in the queue.
    using Task = std::shared_ptr<std::function<void()>>;

    explicit FrameController(int frames = 1) : _frames(std::max(frames, 1)) {}

    /// Null tasks are skipped. One that is queued by a running task runs in the same pass.
    void doOnNextFrame(const std::vector<Task>& tasks);
    void removeAllTasks();
    bool hasFunctionInTaskList(const Task& task) const;

private:
    void onFrame();

    int _frames;
    int _framesSeen = 0;
    std::deque<Task> _queue;
    Subscription _listening;
    Lifetime _lifetime;
};
