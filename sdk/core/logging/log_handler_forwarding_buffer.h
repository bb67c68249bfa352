// Lets background threads log to a channel whose handlers belong to the main thread: events wait here until the owner
// flushes them. If the owner does not come by in time, a worker flushes them, so that a hung main thread hides nothing.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "sdk/core/events/subscription.h"
#include "sdk/core/logging/log_channel.h"
#include "sdk/core/time/vant_duration.h"

namespace Vantor {

class Scheduler;

/// Must be owned by a `std::shared_ptr`, as every handler is.
class LogHandlerForwardingBuffer final : public ILogHandler,
                                         public std::enable_shared_from_this<LogHandlerForwardingBuffer> {
public:
    /// A full buffer drops its oldest events and reports their number at the next flush.
    LogHandlerForwardingBuffer(Scheduler& scheduler, LogChannel sink, int maxBufferSize, VantDuration autoflushAfter);

    void OnLogEvent(const LogChannel& channel, LogLevel level, std::string_view format, LogArguments args) override;
    bool IsEnabled(const LogChannel& channel, LogLevel level) const override;

    void FlushBufferedToSink();

private:
    struct BufferedEvent {
        LogLevel Level;
        std::string Format;
        std::vector<std::string> Args;
    };

    struct Batch {
        std::deque<BufferedEvent> Events;
        int NumDropped = 0;
        Subscription Deadline;
    };

    Batch TakeBatch();
    void FlushAfterDeadline();
    void Send(const Batch& batch) const;

    Scheduler& _scheduler;
    const LogChannel _sink;
    const int _maxBufferSize;
    const VantDuration _autoflushAfter;
    std::mutex _lock;
    Batch _batch;
};

} // namespace Vantor
