// Cooperative cancellation: the owner of some work keeps a source and hands tokens to whatever does the work.
#pragma once

#include "sdk/core/async/task.h"

namespace Vantor {

class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _cancelled.IsDone(); }

    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) std::rethrow_exception(Detail::MakeCancellationError());
    }

    /// Calls back on the cancelling thread, or at once if the token is cancelled already.
    Subscription Register(Work callback) const { return _cancelled.OnDone(std::move(callback)); }

    /// Succeeds on cancellation; for use with `WhenAny`.
    const Task<>& WhenCancelled() const { return _cancelled; }

private:
    friend class CancellationSource;
    explicit CancellationToken(Task<> cancelled) : _cancelled(std::move(cancelled)) {}

    Task<> _cancelled;
};

/// Copies share one state. Dropping a source does not cancel it; `CancelWhenEnded` gives a token that does.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_cancelled.GetTask()); }
    bool IsCancellationRequested() const { return _cancelled.GetTask().IsDone(); }
    void Cancel() const { _cancelled.SetResult(); }

    Subscription CancelWhenEnded() const {
        return Subscription([source = *this] { source.Cancel(); });
    }

private:
    TaskCompletionSource<> _cancelled;
};

} // namespace Vantor
