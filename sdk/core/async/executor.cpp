#include "sdk/core/async/executor.h"

#include <deque>
#include <mutex>

namespace Vantor {
namespace {

thread_local std::weak_ptr<Executor> currentExecutor;

class Strand final : public Executor {
public:
    explicit Strand(std::shared_ptr<Executor> target) : _target(std::move(target)) {}

    void Post(Work work) override {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
            if (std::exchange(_hasTurn, true)) return;
        }
        auto turn = std::make_shared<Turn>(std::static_pointer_cast<Strand>(shared_from_this()));
        _target->Post([turn = std::move(turn)] { turn->Take(); });
    }

private:
    /// The right to empty the queue. Queued work often keeps the strand alive, so a turn that the target drops must
    /// drop that work too.
    class Turn {
    public:
        explicit Turn(std::shared_ptr<Strand> strand) : _strand(std::move(strand)) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            while (_strand && _strand->TakeNext()) {
            }
        }

        void Take() {
            const std::shared_ptr<Strand> strand = std::move(_strand);
            while (Work work = strand->TakeNext()) strand->Execute(std::move(work));
        }

    private:
        std::shared_ptr<Strand> _strand;
    };

    /// Ends the turn when the queue is empty.
    Work TakeNext() {
        const std::lock_guard lock(_mutex);
        if (_queue.empty()) {
            _hasTurn = false;
            return nullptr;
        }
        Work work = std::move(_queue.front());
        _queue.pop_front();
        return work;
    }

    const std::shared_ptr<Executor> _target;
    std::mutex _mutex;
    std::deque<Work> _queue;
    bool _hasTurn = false;
};

} // namespace

std::shared_ptr<Executor> Executor::Current() {
    return currentExecutor.lock();
}

Executor::Scope::Scope(Executor& executor) : _previous(std::exchange(currentExecutor, executor.weak_from_this())) {}

Executor::Scope::~Scope() {
    currentExecutor = std::move(_previous);
}

void Executor::Execute(Work work) {
    const Scope scope(*this);
    try {
        // Destroyed inside the scope: releasing what it captured is part of the work.
        std::exchange(work, nullptr)();
    } catch (...) {
        UnobservedTaskErrors().Invoke(std::current_exception());
    }
}

std::shared_ptr<Executor> MakeStrand(std::shared_ptr<Executor> target) {
    return std::make_shared<Strand>(std::move(target));
}

Event<std::exception_ptr>& UnobservedTaskErrors() {
    // Never destroyed: tasks held by statics are released after any static event would be.
    static auto& errors = *new Event<std::exception_ptr>;
    return errors;
}

} // namespace Vantor
