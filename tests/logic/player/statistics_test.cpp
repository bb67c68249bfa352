/*
 * Feeds the player's statistics with events and reads back the chances, counters and groups
 * derived from them. The bubble test records its events at one fixed moment, so recovery comes
 * only from the later time handed to each query. The refill and group tests need no clock: they
 * pass day numbers or enum values.
 */
#include "logic/player/statistics.h"

#include <gtest/gtest.h>

#include "tests/support/sdk/manual_clock.h"

namespace GameLogic {
namespace {

constexpr VantTime Now = ManualClock::DefaultStart;

VANT_ENUM(TutorialGroup, Short, Long);

TEST(Statistics, BubblesLowerTheChanceAndTimeRestoresIt) {
    Statistics statistics(Now);
    EXPECT_EQ(statistics.GetBubbleSpawnChance(Now), 100);

    statistics.AddBubbleAppearedEvent(Now);
    EXPECT_EQ(statistics.GetBubbleSpawnChance(Now), 60);
    statistics.AddBubbleAppearedEvent(Now);
    statistics.AddBubbleAppearedEvent(Now);
    EXPECT_EQ(statistics.GetBubbleSpawnChance(Now), 19);
    EXPECT_EQ(statistics.GetBubbleGraceChance(Now + VantDuration::FromSeconds(60)).Raw, 34947);

    statistics.AddBubbleExpiredEvent(Now);
    // One expiry takes 19660 from a raw 65536, and 100 seconds give 2100 back, so 47976 is
    // expected.
    EXPECT_EQ(statistics.GetBubbleBehaviourChance(Now + VantDuration::FromSeconds(100)).Raw, 65536 - 19660 + 2100);
    // However long the gap, the recovered chance must stop at 100 and neither overshoot nor wrap.
    for (const int32_t days : {1, 69, 100, 1200}) {
        EXPECT_EQ(statistics.GetBubbleSpawnChance(Now + VantDuration::FromDays(days)), 100) << days;
    }
}

TEST(Statistics, TheRefillCounterStartsAgainEachDay) {
    Statistics statistics;
    statistics.PlayerBoughtEnergyRefill(5);
    statistics.PlayerBoughtEnergyRefill(5);
    EXPECT_EQ(statistics.GetCurrentRefillCounter(5), 2);
    statistics.PlayerBoughtEnergyRefill(6);
    EXPECT_EQ(statistics.GetCurrentRefillCounter(6), 1);
    // The purchase on day 6 replaced the count of day 5, so asking for the older day gives zero.
    EXPECT_EQ(statistics.GetCurrentRefillCounter(5), 0);
}

TEST(Statistics, AnUnknownTestGroupReadsAsTheDefault) {
    Statistics statistics;
    EXPECT_EQ(statistics.GetTestGroup(TutorialGroup::Long), TutorialGroup::Long);
    statistics.SetTestGroup(TutorialGroup::Short);
    EXPECT_EQ(statistics.GetTestGroup(TutorialGroup::Long), TutorialGroup::Short);
    // 7 is not a listed member, so the read must fall back to the default its caller passes.
    statistics.SetTestGroup(TutorialGroup{7});
    EXPECT_EQ(statistics.GetTestGroup(TutorialGroup::Long), TutorialGroup::Long);
}

} // namespace
} // namespace GameLogic
