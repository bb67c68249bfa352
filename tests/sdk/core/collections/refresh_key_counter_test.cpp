/*
 * Follows three keys through expiry on a clock moved by hand: one refreshed, one neglected, one
 * removed.
 */
#include "sdk/core/collections/refresh_key_counter.h"

#include <gtest/gtest.h>

#include "tests/support/sdk/manual_clock.h"

namespace Vantor {
namespace {

TEST(RefreshKeyCounter, AKeyLastsThroughTheCycleAfterItsLastRefresh) {
    constexpr VantDuration Cycle = VantDuration::FromSeconds(10);
    ManualClock clock;
    RefreshKeyCounter<int> counter(Cycle);
    auto refreshed = counter.Add(1);
    auto neglected = counter.Add(2);
    auto removed = counter.Add(3);

    clock.Advance(Cycle);
    // A full cycle without a refresh does not yet end a key.
    EXPECT_EQ(counter.GetNumAlive(), 3);
    refreshed.Refresh();
    removed.Remove();
    EXPECT_EQ(counter.GetNumAlive(), 2);

    clock.Advance(Cycle);
    // Too late: the neglected key has already expired and does not come back.
    neglected.Refresh();
    refreshed.Refresh();
    EXPECT_EQ(counter.GetNumAlive(), 1);

    clock.Advance(2 * Cycle);
    EXPECT_EQ(counter.GetNumAlive(), 0);
}

} // namespace
} // namespace Vantor
