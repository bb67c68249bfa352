// The pending timers of a scheduler, ordered by deadline and then by the order in which they were started.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "sdk/core/async/executor.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

/// Thread-safe. Deadlines are in the scheduler's uptime.
class TimerTable : public std::enable_shared_from_this<TimerTable> {
public:
    explicit TimerTable(std::shared_ptr<Executor> target) : _target(std::move(target)) {}

    Subscription Add(VantDuration now, VantDuration delay, Work work);
    std::optional<VantDuration> NextDeadline() const;
    /// Posts the work of every timer that is due.
    void FireDue(VantDuration now);
    /// Drops every timer, present and future.
    void Close();

private:
    using Key = std::pair<VantDuration, uint64_t>;
    using Timers = std::map<Key, Work>;

    void Remove(const Key& key);

    const std::shared_ptr<Executor> _target;
    mutable std::mutex _mutex;
    Timers _timers;
    uint64_t _numStarted = 0;
    bool _isClosed = false;
};

} // namespace Vantor
