// A list of handlers with value semantics: adding one makes a new event, so a copy taken earlier keeps exactly the
// handlers it had. Handlers cannot be removed; listeners with a life of their own subscribe to an `Event` instead.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor {

template <class... Args>
class CopyableEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] CopyableEvent operator+(Handler handler) const {
        auto handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
        handlers->push_back(std::move(handler));
        CopyableEvent combined;
        combined._handlers = std::move(handlers);
        return combined;
    }

    CopyableEvent& operator+=(Handler handler) { return *this = *this + std::move(handler); }

    void Invoke(Args... args) const {
        // A handler may assign to this very event.
        const std::shared_ptr<const Handlers> handlers = _handlers;
        if (!handlers) return;

        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using Handlers = std::vector<Handler>;

    std::shared_ptr<const Handlers> _handlers;
};

} // namespace Vantor
