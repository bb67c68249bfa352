// The one road by which events leave the shared logic. The host of a model installs a handler; the client installs
// none, so there every event is dropped as soon as it is raised.
#pragma once

#include <functional>
#include <utility>

namespace Vantor {

template <class TModel, class TEvent>
class AnalyticsEventHandler {
public:
    /// The event lives only for the call.
    using Handler = std::function<void(const TModel&, const TEvent&)>;

    AnalyticsEventHandler() = default;
    explicit AnalyticsEventHandler(Handler handler) : _handler(std::move(handler)) {}

    static AnalyticsEventHandler NopHandler() { return {}; }
    bool HasHandler() const { return _handler != nullptr; }

    void Event(const TModel& model, const TEvent& event) const {
        if (_handler) _handler(model, event);
    }

private:
    Handler _handler;
};

/// A handler paired with the model that raises the events. It borrows both.
template <class TContext, class TEvent>
class ContextWrappingAnalyticsEventHandler {
public:
    ContextWrappingAnalyticsEventHandler() = default;
    ContextWrappingAnalyticsEventHandler(const TContext& context,
                                         const AnalyticsEventHandler<TContext, TEvent>& handler)
        : _context(&context), _handler(&handler) {}

    void Event(const TEvent& event) const {
        if (_handler) _handler->Event(*_context, event);
    }

private:
    const TContext* _context = nullptr;
    const AnalyticsEventHandler<TContext, TEvent>* _handler = nullptr;
};

} // namespace Vantor
