#include "sdk/core/async/task_combinators.h"

namespace Vantor {
namespace {

class Race {
public:
    Task<size_t> Winner() const { return _winner.GetTask(); }

    void Watch(Subscription runner) {
        const std::lock_guard lock(_mutex);
        if (!_isDecided) _runners.push_back(std::move(runner));
    }

    void Finish(size_t index) {
        std::vector<Subscription> runners;
        {
            const std::lock_guard lock(_mutex);
            _isDecided = true;
            runners.swap(_runners);
        }
        _winner.SetResult(index);
    }

private:
    TaskCompletionSource<size_t> _winner;
    std::mutex _mutex;
    bool _isDecided = false;
    std::vector<Subscription> _runners;
};

} // namespace

Task<size_t> WhenAny(std::vector<TaskBase> tasks) {
    const auto race = std::make_shared<Race>();
    for (size_t index = 0; index < tasks.size(); ++index) {
        race->Watch(tasks[index].OnDone([race, index] { race->Finish(index); }));
    }
    return race->Winner();
}

Task<> WhenAll(std::vector<TaskBase> tasks) {
    std::exception_ptr firstError;
    for (const TaskBase& task : tasks) {
        if (!task) continue;

        co_await WhenAny(task);
        const std::exception_ptr error = task.Error();
        if (!firstError) firstError = error;
    }
    if (firstError) std::rethrow_exception(firstError);
}

} // namespace Vantor
