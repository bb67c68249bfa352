// An executor whose work runs when its owner asks for it, such as the main thread's queue.
#pragma once

#include <deque>
#include <mutex>

#include "sdk/core/async/executor.h"

namespace Vantor {

class WorkQueue final : public Executor {
public:
    /// `onPosted` runs on the posting thread, after each piece of work is queued.
    explicit WorkQueue(Work onPosted = nullptr) : _onPosted(std::move(onPosted)) {}

    void Post(Work work) override;

    /// Runs the oldest piece of work; false when there is none.
    bool RunOne();

    /// Drops what is queued and whatever is posted later.
    void Close();

private:
    const Work _onPosted;
    std::mutex _mutex;
    std::deque<Work> _queue;
    bool _isClosed = false;
};

} // namespace Vantor
