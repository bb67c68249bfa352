// The packets and fences of a stream transport that wait to be written. Any thread adds; the connection task takes.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "sdk/core/async/task.h"

namespace Vantor {

/// Everything that goes out in one write.
struct WriteBatch {
    std::vector<uint8_t> Bytes;
    int32_t NumPackets = 0;
    int32_t NumVantMessages = 0;
    /// Fences with no packet of this batch before them, which need not wait for it.
    std::vector<TaskCompletionSource<>> LeadingFences;
    std::vector<TaskCompletionSource<>> TrailingFences;
};

class OutgoingQueue {
public:
    enum class MessageKind { VantMessage, Ping, Pong };

    /// Far above what the session queues at once, even when it sends its largest messages again after a resumption.
    /// A server that sends faster than it takes its answers, or stops reading, must not make the queue grow for ever.
    static constexpr size_t MaxQueuedBytes = size_t{16} * 1024 * 1024;

    /// False once closing, and once the queue has overflowed, which the packet that would pass the bound does.
    bool Add(std::span<const uint8_t> packet, MessageKind kind);
    /// The connection cannot keep up with what is sent on it, and must end.
    bool HasOverflowed() const;
    /// No task once closing.
    Task<> AddFence();
    /// Nothing more is accepted; what is queued is still to be written.
    void BeginClose();

    WriteBatch Take();
    bool IsClosingAndEmpty() const;

    /// Ends, under the queue's lock, when there is something to take: wait for it on an executor.
    Task<> WhenPending() const;
    Task<> WhenClosing() const { return _closing.GetTask(); }
    Task<> WhenOverflowed() const { return _overflowed.GetTask(); }

private:
    /// Under the lock.
    bool Append(std::span<const uint8_t> packet, MessageKind kind);

    mutable std::mutex _mutex;
    WriteBatch _batch;
    bool _isClosing = false;
    bool _hasOverflowed = false;
    TaskCompletionSource<> _pending;
    const TaskCompletionSource<> _closing;
    const TaskCompletionSource<> _overflowed;
};

} // namespace Vantor
