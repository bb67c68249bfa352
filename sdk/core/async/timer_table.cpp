#include "sdk/core/async/timer_table.h"

#include <algorithm>
#include <atomic>

namespace Vantor {
namespace {

/// A century: as good as never, and far from overflowing any clock that it is added to.
constexpr int64_t MaxDelayMilliseconds = int64_t{100} * 365 * 24 * 60 * 60 * 1000;

} // namespace

Subscription TimerTable::Add(VantDuration now, VantDuration delay, Work work) {
    const int64_t milliseconds = std::clamp<int64_t>(delay.Milliseconds, 0, MaxDelayMilliseconds);
    // A timer that is due has left the table, but can still be stopped while it waits for a worker.
    const auto isStopped = std::make_shared<std::atomic<bool>>(false);
    Work unlessStopped = [isStopped, work = std::move(work)] {
        if (!*isStopped) work();
    };

    const std::lock_guard lock(_mutex);
    if (_isClosed) return {};

    const Key key{now + VantDuration::FromMilliseconds(milliseconds), ++_numStarted};
    _timers.emplace(key, std::move(unlessStopped));
    return Subscription([weakTable = weak_from_this(), key, isStopped] {
        *isStopped = true;
        if (const auto table = weakTable.lock()) table->Remove(key);
    });
}

std::optional<VantDuration> TimerTable::NextDeadline() const {
    const std::lock_guard lock(_mutex);
    if (_timers.empty()) return std::nullopt;
    return _timers.begin()->first.first;
}

void TimerTable::FireDue(VantDuration now) {
    Timers due;
    {
        const std::lock_guard lock(_mutex);
        while (!_timers.empty() && _timers.begin()->first.first <= now) due.insert(_timers.extract(_timers.begin()));
    }
    for (auto& [key, work] : due) _target->Post(std::move(work));
}

void TimerTable::Close() {
    Timers dropped;
    const std::lock_guard lock(_mutex);
    _isClosed = true;
    dropped.swap(_timers);
}

void TimerTable::Remove(const Key& key) {
    Timers::node_type removed;
    const std::lock_guard lock(_mutex);
    removed = _timers.extract(key);
}

} // namespace Vantor
