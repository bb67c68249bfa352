/*
 * Pins down the edge cases of the sequence helpers: ties, nulls, empty input, unequal lengths and
 * a queue that changes while being drained. The last test checks how a change tracker sorts an
 * update into missing, added and kept items.
 */
#include "sdk/core/collections/sequences.h"

#include <gmock/gmock.h>

#include "sdk/core/collections/change_tracker.h"
#include "sdk/core/nullable_order.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using Entry = std::pair<int, char>;

TEST(Sequences, TheEarliestMaximumWins) {
    EXPECT_EQ(MaxBy(std::vector<Entry>{{3, 'a'}, {7, 'b'}, {7, 'c'}}, &Entry::first).second, 'b');
    EXPECT_THROW(MaxBy(std::vector<Entry>(), &Entry::first), InvalidOperationException);
    EXPECT_EQ(MaxByOrDefault(std::vector<Entry>(), &Entry::first), Entry());

    const std::vector<Nullable<int32_t>> values{nullptr, -2, -5};
    // NullFirstLess ranks null below -2, whereas Min leaves null out and so gives -5.
    EXPECT_TRUE(MaxBy(values, std::identity(), NullFirstLess()) == -2);
    EXPECT_TRUE(NullableUtil::Min(values[0], values[1], values[2]) == -5);
    EXPECT_EQ(NonNulls(values).size(), 2U);
}

TEST(Sequences, ListsOfDifferentLengths) {
    const std::vector three{1, 2, 3};
    const std::vector one{10};
    const auto sum = [](auto... values) { return (values + ...); };
    EXPECT_THAT(ZipToTuple(three, one), ElementsAre(std::tuple(1, 10)));
    // Runs to the longest list, and lists that have ended add nothing: 1 + 10, then 2, then 3.
    EXPECT_THAT(ZipExtending(sum, three, one, std::vector<int>()), ElementsAre(11, 2, 3));
    EXPECT_THAT(Padded(three, 9, 5), ElementsAre(1, 2, 3, 9, 9));
    // Padding does not shorten: a length of 2 leaves the three items.
    EXPECT_EQ(Padded(three, 9, 2), three);
    EXPECT_THAT(Chunks(three, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    EXPECT_EQ(Flatten(Chunks(three, 2)), three);
    EXPECT_TRUE(StartsWith(three, std::vector{1, 2}));
    EXPECT_FALSE(StartsWith(std::vector{1, 2}, three));
    // The shorter list ends at index 2, which counts as the first mismatch; -1 means none.
    EXPECT_EQ(FindMismatchIndex(three, {1, 2}), 2);
    EXPECT_EQ(FindMismatchIndex(three, three), -1);
}

TEST(Sequences, NullListsEqualOnlyEachOther) {
    using List = Nullable<std::vector<int>>;
    EXPECT_TRUE(ArrayEqual(List(), List()));
    EXPECT_FALSE(ArrayEqual(List(), List(std::vector<int>())));
    EXPECT_FALSE(ArrayEqual(List(std::vector{1, 2}), List()));
    EXPECT_TRUE(ArrayEqual(List(std::vector{1, 2}), List(std::vector{1, 2})));
    EXPECT_FALSE(ArrayEqual(std::vector{1, 2}, std::vector{1, 2, 3}));
    EXPECT_FALSE(ArrayEqual(std::vector{1, 2}, std::vector{2, 1}));

    EXPECT_THAT(Repeated(3, std::string("x")), ElementsAre("x", "x", "x"));
    EXPECT_TRUE(Repeated(0, 5).empty());
    EXPECT_THROW(Repeated(-1, 5), ArgumentOutOfRangeException);
}

TEST(Sequences, ACycleEnds) {
    const std::vector<char> cycle = Cycle(std::string("abc"));
    ASSERT_EQ(cycle.size(), 1000U);
    // 998 = 3 * 332 + 2, so this is the third letter.
    EXPECT_EQ(cycle[998], 'c');
    EXPECT_THROW(Cycle(std::string()), IndexOutOfRangeException);
}

TEST(Sequences, QueuesLoseTheirOldestFirst) {
    std::deque queue{1, 2, 3, 4};
    ShiftToLength(queue, 2);
    std::vector<int> seen;
    DequeueAll(queue, [&](int item) {
        seen.push_back(item);
        // An item added during the drain is drained too, so 5 is seen.
        if (item == 3) queue.push_back(5);
    });
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
    // A failed dequeue still resets its output, so seen[0] turns from 3 to 0, as the next check
    // shows.
    EXPECT_FALSE(TryDequeue(queue, seen[0]));
    EXPECT_THAT(ReplaceWith(seen, std::span(seen).first(2)), ElementsAre(0, 4));
}

TEST(ChangeTracker, KeepsTheOldInstancesOfWhatStayed) {
    // Compares the number alone, so 'b' and 'B' count as the same item.
    ChangeTracker<Entry> tracker([](const Entry& a, const Entry& b) { return a.first == b.first; });
    tracker.Update({{1, 'a'}, {2, 'b'}});
    tracker.Update({{3, 'c'}, {2, 'B'}});
    EXPECT_THAT(tracker.Missing(), ElementsAre(Entry(1, 'a')));
    EXPECT_THAT(tracker.Added(), ElementsAre(Entry(3, 'c')));
    // The kept item is the old 'b', and it precedes the new one although the update listed 3
    // first.
    EXPECT_THAT(tracker.Collection(), ElementsAre(Entry(2, 'b'), Entry(3, 'c')));
    EXPECT_TRUE(tracker.HasChanges());

    tracker.Update({{3, 'c'}, {2, 'B'}});
    EXPECT_FALSE(tracker.HasChanges());
}

} // namespace
} // namespace Vantor
