#include "sdk/core/async/work_queue.h"

namespace Vantor {

void WorkQueue::Post(Work work) {
    const std::lock_guard lock(_mutex);
    if (_isClosed) return;

    _queue.push_back(std::move(work));
    // Under the lock, so that the owner is never called back once it has closed the queue.
    if (_onPosted) _onPosted();
}

bool WorkQueue::RunOne() {
    Work work;
    {
        const std::lock_guard lock(_mutex);
        if (_queue.empty()) return false;
        work = std::move(_queue.front());
        _queue.pop_front();
    }
    Execute(std::move(work));
    return true;
}

void WorkQueue::Close() {
    std::deque<Work> dropped;
    const std::lock_guard lock(_mutex);
    _isClosed = true;
    dropped.swap(_queue);
}

} // namespace Vantor
