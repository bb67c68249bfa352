// Runs one action when several callbacks have all been called. The callbacks keep the count alive, so the waiter
// itself may be a local.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Client {

class CallbackWaiter {
public:
    explicit CallbackWaiter(std::function<void()> finalAction) : _count(std::make_shared<Count>()) {
        _count->FinalAction = std::move(finalAction);
    }

    /// Gives a callback that must be called once.
    std::function<void()> Register() {
        ++_count->WaitersCount;
        return [count = _count] {
            --count->WaitersCount;
            Check(count);
        };
    }

    /// Says that all callbacks are registered. Those called before this only count down.
    void Wait() {
        _count->Waiting = true;
        Check(_count);
    }

private:
    struct Count {
        int WaitersCount = 0;
        bool Waiting = false;
        std::function<void()> FinalAction;
    };

    /// By value, since the final action may destroy the waiter or the callback that led here.
    static void Check(std::shared_ptr<Count> count) {
        if (!count->Waiting || count->WaitersCount != 0) return;

        if (count->FinalAction) count->FinalAction();
        count->Waiting = false;
    }

    std::shared_ptr<Count> _count;
};

} // namespace Client
