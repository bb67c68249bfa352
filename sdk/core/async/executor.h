// A place where work runs: the main thread, the workers, or a strand on them.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "sdk/core/events/event.h"

namespace Vantor {

using Work = std::function<void()>;

class Executor : public std::enable_shared_from_this<Executor> {
public:
    virtual ~Executor() = default;

    /// Queues the work; never runs it inside the call. Any thread may post. Once the executor's scheduler is gone the
    /// work is dropped, so whatever outlives its owner can still post safely.
    virtual void Post(Work work) = 0;

    /// The executor that the calling thread is working for, or null on a thread that no scheduler knows.
    static std::shared_ptr<Executor> Current();

    /// Makes an executor the current one of this thread for a while.
    class Scope {
    public:
        explicit Scope(Executor& executor);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        std::weak_ptr<Executor> _previous;
    };

protected:
    /// Runs one piece of work as this executor. What it throws goes to `UnobservedTaskErrors`.
    void Execute(Work work);
};

/// An executor that runs its work on `target` one piece at a time, in order: state that only the strand touches needs
/// no lock.
std::shared_ptr<Executor> MakeStrand(std::shared_ptr<Executor> target);

/// Raised, on any thread, for a failure that nobody looked at: an exception out of posted work, or a failed task that
/// was dropped without its error having been read. Listeners must not throw.
Event<std::exception_ptr>& UnobservedTaskErrors();

} // namespace Vantor
