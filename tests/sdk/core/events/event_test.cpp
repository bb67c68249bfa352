/*
 * Exercises two kinds of event: one whose listeners last as long as their subscription tokens, and
 * a copyable one whose handlers travel with its copies. The tests record calls in a string or a
 * counter and compare it at the end.
 */
#include "sdk/core/events/event.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/core/events/copyable_event.h"

namespace Vantor {
namespace {

TEST(Event, CallsListenersInOrderUntilTheirTokensEnd) {
    Event<int> event;
    std::string calls;
    auto captured = std::make_shared<int>();
    Subscription first = event.Subscribe([&calls, captured](int n) { calls += "a" + std::to_string(n); });
    Subscription second = event.Subscribe([&] { calls += "b"; });

    event.Invoke(1);
    first.Reset();
    // Ending a subscription releases the listener's captures at once.
    EXPECT_EQ(captured.use_count(), 1);
    event.Invoke(2);
    second = {};
    event.Invoke(3);

    EXPECT_EQ(calls, "a1bb");
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ToleratesChangesWhileItFires) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription first, second, late;
    first = event->Subscribe([&] {
        calls += "a";
        // Ends the listener from inside itself, so its closure has to outlive the call.
        first.Reset();
        second.Reset();
        event->Invoke();
        late = event->Subscribe([&] {
            calls += "d";
            // Destroys the event in the middle of its own Invoke.
            event.reset();
        });
    });
    second = event->Subscribe([&] { calls += "b"; });
    event->SubscribePermanently([&] { calls += "c"; });

    event->Invoke();
    // a comes first, the nested Invoke gives one c and the outer one the other; b was ended before
    // its turn, and d joined too late for this round.
    EXPECT_EQ(calls, "acc");
    event->Invoke();
    EXPECT_EQ(calls, "acccd");
}

TEST(Event, ListenersStayWithTheObjectThroughCopiesAndFollowMoves) {
    Event<> original;
    int calls = 0;
    const Subscription token = original.Subscribe([&] { ++calls; });

    const Event<> clone = original;
    clone.Invoke();
    EXPECT_EQ(calls, 0);

    // Assigning the clone, which has no listeners, leaves those of original in place; the move
    // below then takes them along.
    original = clone;
    const Event<> moved = std::move(original);
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, SkipsAWeaklyHeldObjectThatIsGone) {
    struct Counter {
        int* Total;
        void Add(int n) { *Total += n; }
    };
    int total = 0;
    auto counter = std::make_shared<Counter>(&total);
    Event<int> event;
    const Subscription token = event.Subscribe(std::weak_ptr(counter), &Counter::Add);

    event.Invoke(2);
    // The event holds no strong reference, so this destroys the counter and the 5 goes nowhere.
    counter.reset();
    event.Invoke(5);

    EXPECT_EQ(total, 2);
}

TEST(CopyableEvent, AnEarlierCopyKeepsItsHandlers) {
    std::string calls;
    CopyableEvent<char> event;
    event.Invoke('-');
    event += [&](char c) { calls += c; };
    const CopyableEvent<char> copy = event;
    event += [&](char) { calls += '!'; };

    copy.Invoke('a');
    event.Invoke('b');

    EXPECT_EQ(calls, "ab!");
}

} // namespace
} // namespace Vantor
