#include "sdk/core/logging/log_handler_forwarding_buffer.h"

#include "sdk/core/async/scheduler.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

LogHandlerForwardingBuffer::LogHandlerForwardingBuffer(Scheduler& scheduler, LogChannel sink, int maxBufferSize,
                                                       VantDuration autoflushAfter)
    : _scheduler(scheduler), _sink(std::move(sink)), _maxBufferSize(maxBufferSize), _autoflushAfter(autoflushAfter) {
    if (maxBufferSize <= 0) throw ArgumentOutOfRangeException("The buffer must hold an event", "maxBufferSize");
}

void LogHandlerForwardingBuffer::OnLogEvent(const LogChannel& channel, LogLevel level, std::string_view format,
                                            LogArguments args) {
    if (!IsEnabled(channel, level)) return;

    BufferedEvent event{level, std::string(format)};
    for (const FormatArgument& argument : args) event.Args.push_back(LogTemplateFormatter::SafeText(argument));

    const std::lock_guard lock(_lock);
    if (std::ssize(_batch.Events) == _maxBufferSize) {
        _batch.Events.pop_front();
        ++_batch.NumDropped;
    }
    _batch.Events.push_back(std::move(event));

    if (_batch.Deadline) return;
    _batch.Deadline = _scheduler.StartTimer(_autoflushAfter, [weakBuffer = weak_from_this()] {
        if (const auto buffer = weakBuffer.lock()) buffer->FlushAfterDeadline();
    });
}

bool LogHandlerForwardingBuffer::IsEnabled(const LogChannel&, LogLevel level) const {
    return _sink.IsEnabled(level);
}

void LogHandlerForwardingBuffer::FlushBufferedToSink() {
    Send(TakeBatch());
}

LogHandlerForwardingBuffer::Batch LogHandlerForwardingBuffer::TakeBatch() {
    const std::lock_guard lock(_lock);
    return std::exchange(_batch, {});
}

void LogHandlerForwardingBuffer::FlushAfterDeadline() {
    const Batch batch = TakeBatch();
    if (batch.Events.empty()) return;

    _sink.Warning("LogBuffer was not flushed by the deadline and was flushed in a background thread.");
    Send(batch);
}

void LogHandlerForwardingBuffer::Send(const Batch& batch) const {
    if (batch.NumDropped > 0) _sink.Warning("Too many buffered log messages. Dropped {0}", batch.NumDropped);
    for (const BufferedEvent& event : batch.Events) {
        const std::vector<FormatArgument> args(event.Args.begin(), event.Args.end());
        _sink.Write(event.Level, event.Format, args);
    }
}

} // namespace Vantor
