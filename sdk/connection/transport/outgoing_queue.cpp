/*
 * Collects packets and fences in one batch under a lock, until `Take` swaps the batch for an empty
 * one. Three completion sources wake the waiting side: for something to take, for closing and for
 * overflow.
 */
#include "sdk/connection/transport/outgoing_queue.h"

namespace Vantor {

bool OutgoingQueue::Add(std::span<const uint8_t> packet, MessageKind kind) {
    {
        const std::lock_guard lock(_mutex);
        if (_isClosing || _hasOverflowed) return false;
        _hasOverflowed = _batch.Bytes.size() + packet.size() > MaxQueuedBytes;
        if (!_hasOverflowed) return Append(packet, kind);
    }
    // Signalled after the lock is released, so that whoever it wakes can call the queue. Later
    // calls return at the check above and do not get here.
    _overflowed.SetResult();
    return false;
}

bool OutgoingQueue::Append(std::span<const uint8_t> packet, MessageKind kind) {
    _batch.Bytes.insert(_batch.Bytes.end(), packet.begin(), packet.end());
    ++_batch.NumPackets;
    if (kind == MessageKind::VantMessage) ++_batch.NumVantMessages;
    _pending.SetResult();
    return true;
}

Task<> OutgoingQueue::AddFence() {
    const std::lock_guard lock(_mutex);
    if (_isClosing) return {};

    // With no bytes queued, a fence has no packet of this batch to wait for.
    auto& fences = _batch.Bytes.empty() ? _batch.LeadingFences : _batch.TrailingFences;
    Task<> fence = fences.emplace_back().GetTask();
    _pending.SetResult();
    return fence;
}

void OutgoingQueue::BeginClose() {
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _closing.SetResult();
}

WriteBatch OutgoingQueue::Take() {
    const std::lock_guard lock(_mutex);
    // Only a completed signal is replaced. Somebody may still be waiting for an open one and would
    // never be woken.
    if (_pending.GetTask().IsDone()) _pending = {};
    return std::exchange(_batch, {});
}

bool OutgoingQueue::HasOverflowed() const {
    const std::lock_guard lock(_mutex);
    return _hasOverflowed;
}

bool OutgoingQueue::IsClosingAndEmpty() const {
    // Trailing fences need no check of their own, since they are only added behind queued bytes.
    const std::lock_guard lock(_mutex);
    return _isClosing && _batch.Bytes.empty() && _batch.LeadingFences.empty();
}

Task<> OutgoingQueue::WhenPending() const {
    const std::lock_guard lock(_mutex);
    return _pending.GetTask();
}

} // namespace Vantor
