// A multicast notification. Listeners run in the order they subscribed, on the thread that invokes the event.
//
// While an event fires, listeners may subscribe (first called by the next invocation), unsubscribe (not called any
// more), invoke it again or destroy it. An exception from a listener skips the rest and reaches the invoker.
//
// Listeners belong to the object, not to its value: a copy of an event starts without any and copy assignment keeps the
// target's own, so work on a cloned model never notifies the views of the original. A move takes them along.
//
// Every operation may be called from any thread, but ending a subscription does not wait for a call in progress on
// another one: such a listener must hold its object weakly.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "sdk/core/events/subscription.h"

namespace Vantor {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    bool HasListeners() const;
    /// Removes every listener; their tokens become inert.
    void Clear();

protected:
    struct Listener {
        std::atomic<bool> IsActive = true;
    };
    /// A token owns its listener, so that what the listener captured is released as soon as the token ends.
    struct Entry {
        std::weak_ptr<Listener> Target;
        std::shared_ptr<Listener> PermanentOwner;
    };
    /// Replaced whole, never edited, so an invocation can keep walking the list it started with.
    using Entries = std::shared_ptr<const std::vector<Entry>>;

    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase(EventBase&& other) noexcept;
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase();

    Subscription Add(std::shared_ptr<Listener> listener) const;
    void Append(Entry entry) const;
    Entries Snapshot() const;

private:
    Entries Exchange(Entries entries);

    mutable std::mutex _mutex;
    mutable Entries _entries;
};

/// `Args` are the parameter types as listeners see them, such as `Event<const Item&, int>`. Subscribing is const
/// because it leaves the owner's state alone: a view can listen to a model it may not change.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` takes the event's arguments, or none at all.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return Add(MakeListener(std::move(handler)));
    }

    template <class Object, class Method>
    Subscription Subscribe(Object* object, Method method) const {
        return Subscribe([object, method](Args... args) { CallMethod(*object, method, args...); });
    }

    /// For events raised on another thread: keeps the object alive during a call and skips it once it is gone.
    template <class Object, class Method>
    Subscription Subscribe(std::weak_ptr<Object> object, Method method) const {
        return Subscribe([object = std::move(object), method](Args... args) {
            if (const auto alive = object.lock()) CallMethod(*alive, method, args...);
        });
    }

    /// Listens for as long as the event lives. Only for handlers that cannot outlive it, such as its owner's.
    template <class Handler>
    void SubscribePermanently(Handler handler) const {
        const std::shared_ptr<Listener> listener = MakeListener(std::move(handler));
        Append({listener, listener});
    }

    void Invoke(Args... args) const {
        const Entries entries = Snapshot();
        if (!entries) return;

        for (const Entry& entry : *entries) {
            const std::shared_ptr<Listener> listener = entry.Target.lock();
            if (listener && listener->IsActive) static_cast<TypedListener&>(*listener).Call(args...);
        }
    }

private:
    struct TypedListener : Listener {
        std::function<void(Args...)> Call;
    };

    template <class Handler>
    static std::shared_ptr<Listener> MakeListener(Handler handler) {
        auto listener = std::make_shared<TypedListener>();
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            listener->Call = std::move(handler);
        } else {
            listener->Call = [handler = std::move(handler)](Args...) mutable { handler(); };
        }
        return listener;
    }

    template <class Object, class Method>
    static void CallMethod(Object& object, Method method, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<Method, Object&, Args&...>) {
            (object.*method)(args...);
        } else {
            (object.*method)();
        }
    }
};

} // namespace Vantor
