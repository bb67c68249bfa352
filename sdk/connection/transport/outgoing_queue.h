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

    /// False once closing.
    bool Add(std::span<const uint8_t> packet, MessageKind kind);
    /// No task once closing.
    Task<> AddFence();
    /// Nothing more is accepted; what is queued is still to be written.
    void BeginClose();

    WriteBatch Take();
    bool IsClosingAndEmpty() const;

    /// Ends, under the queue's lock, when there is something to take: wait for it on an executor.
    Task<> WhenPending() const;
    Task<> WhenClosing() const { return _closing.GetTask(); }

private:
    mutable std::mutex _mutex;
    WriteBatch _batch;
    bool _isClosing = false;
    TaskCompletionSource<> _pending;
    const TaskCompletionSource<> _closing;
};

} // namespace Vantor
