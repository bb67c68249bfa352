// The token that keeps a listener, a timer or any other registration in force. It ends with its holder, so a callback
// that captures `this` is safe for as long as the token is a member of the same object and both live on one thread.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Vantor {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// `end` runs once, when the token is reset, replaced or destroyed.
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        Subscription replaced(std::move(other));
        _end.swap(replaced._end);
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Ends the registration. Safe from inside its own callback, and after its source is gone.
    void Reset() {
        if (_end) std::exchange(_end, nullptr)();
    }

    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        _subscriptions.push_back(std::move(subscription));
        return *this;
    }

    void Clear() { std::exchange(_subscriptions, {}).clear(); }
    bool IsEmpty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Vantor
