/*
 * Checks how durations and moments are turned into text, and that the wall clock reads the
 * device's clock.
 */
#include <gtest/gtest.h>

#include "client/app/time/time_formatters.h"
#include "client/app/time/wall_clock_time.h"
#include "tests/support/sdk/manual_clock.h"

namespace Client {
namespace {

using namespace Vantor;

TEST(TimeFormatters, ADurationHasTwoPartsAtMost) {
    // Zero parts in between are skipped: 86'460'000 ms is one day, no hours and one minute, hence
    // "1D 1M".
    const std::pair<int64_t, const char*> cases[] = {{90'061'000, "1D 1H"}, {86'460'000, "1D 1M"},
                                                     {86'400'000, "1D 0S"}, {3'600'000, "1H 0S"},
                                                     {61'000, "1M 1S"},     {999, "0S"}};
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(TimeFormatters::MillisecondsToNiceDurationNoLoc(milliseconds), text);
    }
}

TEST(WallClockTime, ReadsTheDevicesClock) {
    // Stands at midnight of 1 January 2024, so five seconds earlier falls in the old year.
    const ManualClock clock;
    const WallClockTime earlier = WallClockTime::Now() - VantDuration::FromSeconds(5);
    EXPECT_LT(earlier, WallClockTime::Now());
    EXPECT_EQ(TimeFormatters::UniversalSortableFromUnixMilliseconds(earlier.MillisecondsFromEpoch()),
              "2023-12-31 23:59:55Z");
}

} // namespace
} // namespace Client
