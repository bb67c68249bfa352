/*
 * Holds the ordered dictionary and set to their order, capacity, error texts and rules for editing
 * during enumeration. The longest test makes random edits to a dictionary and to a plain vector of
 * pairs, then compares the two after each step, so the vector serves as the definition of right
 * behaviour. The other tests use small containers whose contents can be followed by hand.
 */
#include "sdk/core/collections/ordered_dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <random>
#include <ranges>

#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/exceptions.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

static_assert(std::ranges::forward_range<OrderedDictionary<int, int>>);
static_assert(std::ranges::forward_range<const OrderedSet<std::string>>);

struct NeverDefined;
struct Tree {
    // Tree is still incomplete here, so the dictionary must not need the size of its values when
    // it is declared as a member.
    OrderedDictionary<std::string, Tree> Children;
    OrderedDictionary<int, std::unique_ptr<int>> Leaves;
};

/// Few hash codes, hence long chains.
struct CollidingKey {
    int Value;
    // Keys run from 0 to 39 below, so 13 or 14 of them share each code.
    size_t GetHashCode() const { return static_cast<size_t>(Value % 3); }
    bool operator==(const CollidingKey&) const = default;
};

TEST(OrderedDictionary, AgreesWithAListOfPairsThroughRandomEdits) {
    OrderedDictionary<CollidingKey, std::string> dictionary;
    std::vector<KeyValue<CollidingKey, std::string>> expected;
    // A fixed seed makes a failing step repeatable.
    std::mt19937 random(1);

    for (int step = 0; step < 3000; ++step) {
        const CollidingKey key{static_cast<int>(random() % 40)};
        const std::string value = "long enough to live on the heap " + std::to_string(step);
        // Looked up before the edit, because found and isPresent describe the state that the
        // edit's return value is judged by.
        const auto found = std::ranges::find_if(expected, [&](const auto& pair) { return pair.Key == key; });
        const bool isPresent = found != expected.end();
        ASSERT_EQ(dictionary.ContainsKey(key), isPresent);

        const auto choice = random() % 100;
        if (choice < 30) {
            ASSERT_EQ(dictionary.AddIfAbsent(key, value), !isPresent);
            if (!isPresent) expected.push_back({key, value});
        } else if (choice < 60) {
            // True means newly added; a replaced value keeps its old place in the order.
            ASSERT_EQ(dictionary.AddOrReplace(key, value), !isPresent);
            (isPresent ? *found : expected.emplace_back()) = {key, value};
        } else if (choice < 95) {
            ASSERT_EQ(dictionary.Remove(key), isPresent);
            if (isPresent) expected.erase(found);
        } else if (choice < 97) {
            ASSERT_EQ(dictionary.RemoveWhere([](CollidingKey k, const std::string&) { return k.Value % 2 == 0; }),
                      static_cast<int32_t>(std::erase_if(expected, [](auto& p) { return p.Key.Value % 2 == 0; })));
        } else if (choice < 99) {
            dictionary = OrderedDictionary(dictionary);
        } else {
            dictionary.Clear();
            expected.clear();
        }
        ASSERT_TRUE(dictionary.ToVector() == expected) << "step " << step;
    }
}

TEST(OrderedDictionary, DoublesItsCapacityAndKeepsItWhenCleared) {
    OrderedDictionary<int, int> dictionary;
    std::vector<int32_t> capacities;
    for (int key = 0; key < 9; ++key) {
        capacities.push_back(dictionary.Capacity());
        dictionary.Add(key, key);
    }
    dictionary.Clear();
    // Each capacity is read before its Add: the first Add makes it 4, the fifth 8, and the ninth
    // 16, which shows in the next check.
    EXPECT_THAT(capacities, ElementsAre(0, 4, 4, 4, 4, 8, 8, 8, 8));
    EXPECT_EQ(dictionary.Capacity(), 16);
    EXPECT_EQ(OrderedSet<int>(5).Capacity(), 8);
    // The capacity rounds up, as 5 does to 8, and here the result would not fit an int32_t.
    EXPECT_THROW(OrderedSet<int>(INT32_MAX), OverflowException);
}

TEST(OrderedDictionary, RefusesRepeatedAndMissingKeys) {
    using Dictionary = OrderedDictionary<std::string, int>;
    Dictionary dictionary{{"a", 1}};
    EXPECT_THAT([&] { dictionary.Add("a", 2); },
                ThrowsMessage<ArgumentException>(StrEq("a mapping already exists for key")));
    // The extra parentheses keep the macro from splitting the lambda at its commas.
    EXPECT_THAT(([] { Dictionary{{"a", 1}, {"a", 2}}; }),
                ThrowsMessage<ArgumentException>(StrEq("Multiple items (of type int) in input with the same key 'a'")));
    EXPECT_THROW(dictionary["b"], KeyNotFoundException);
    EXPECT_EQ(dictionary.GetValueOrDefault("b", 7), 7);
    // Inserts 0 and increments it through the reference; had the call above stored its fallback 7,
    // this would give 8.
    EXPECT_EQ(++dictionary.GetOrAdd("b"), 1);
    EXPECT_EQ(dictionary["a"], 1);
}

TEST(OrderedDictionary, EvenAFailedEditEndsEnumerationsAndViews) {
    OrderedDictionary<int, int> dictionary{{1, 1}};
    const auto enumerateWhile = [&](auto edit) {
        // Takes edit by value, as the outer parameter is gone by the time the matcher calls this.
        return [&dictionary, edit] {
            for ([[maybe_unused]] auto& pair : dictionary) edit();
        };
    };
    const auto modified = ThrowsMessage<InvalidOperationException>(StrEq("Container was modified during iteration."));
    const auto keys = dictionary.Keys();

    // Key 1 is present and key 2 absent, so neither this edit nor the next changes a pair, yet
    // both end the enumeration.
    EXPECT_THAT(enumerateWhile([&] { dictionary.AddIfAbsent(1, 2); }), modified);
    EXPECT_THAT(enumerateWhile([&] { dictionary.Remove(2); }), modified);
    EXPECT_THAT(enumerateWhile([&] { dictionary = {}; }), modified);
    EXPECT_THAT([&] { keys.Count(); }, ThrowsMessage<InvalidOperationException>(
                                           StrEq("Container was modified between Keys() and the key set access.")));
}

TEST(OrderedDictionary, HoldsMoveOnlyRecursiveAndIncompleteValues) {
    // Creating, querying and destroying an empty dictionary must compile without a definition of
    // the value type.
    const OrderedDictionary<int, NeverDefined> incomplete;
    EXPECT_TRUE(incomplete.IsEmpty());

    Tree tree;
    for (int key = 0; key < 10; ++key) tree.Children.GetOrAdd("branch").Leaves.Add(key, std::make_unique<int>(key));
    for (auto& leaf : tree.Children.At("branch").Leaves.Values()) ++*leaf;
    EXPECT_EQ(*tree.Children["branch"].Leaves[9], 10);
}

TEST(OrderedDictionary, BuiltFromASequenceKeepsItsOrderAndRefusesRepeatedKeys) {
    struct Row {
        std::string Name;
        int Weight;
    };
    const std::vector<Row> rows{{"pear", 3}, {"fig", 1}, {"apple", 2}};
    const auto byName = ToOrderedDictionary(rows, &Row::Name, &Row::Weight);
    EXPECT_THAT(byName.Keys(), ElementsAre("pear", "fig", "apple"));
    EXPECT_EQ(byName["apple"], 2);
    // Without a value selector the whole row becomes the value.
    EXPECT_EQ(ToOrderedDictionary(rows, &Row::Weight).At(1).Name, "fig");

    const std::vector<Row> repeated{{"fig", 1}, {"fig", 2}};
    EXPECT_THAT(
        [&] { ToOrderedDictionary(repeated, &Row::Name, &Row::Weight); },
        ThrowsMessage<ArgumentException>(StrEq("Multiple items (of type int) in input with the same key 'fig'")));
    // A set drops repeats silently where a dictionary throws.
    EXPECT_THAT(ToOrderedSet(std::vector{3, 1, 3, 2, 1}), ElementsAre(3, 1, 2));
}

TEST(OrderedSet, KeepsFirstOccurrencesAndPutsReAddedElementsLast) {
    OrderedSet<std::string> set{"a", "b", "a", "c"};
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_TRUE(set.Add("d"));
    EXPECT_TRUE(set.Add("b"));
    EXPECT_FALSE(set.Add("c"));
    // b lost its place on removal and returns behind d, while the refused c stays where it was.
    EXPECT_THAT(set, ElementsAre("a", "c", "d", "b"));
    EXPECT_EQ(set.RemoveWhere([](const std::string& element) { return element < "c"; }), 2);
    EXPECT_EQ(set, (OrderedSet<std::string>{"c", "d"}));
    EXPECT_NE(set, (OrderedSet<std::string>{"d", "c"}));
}

} // namespace
} // namespace Vantor
