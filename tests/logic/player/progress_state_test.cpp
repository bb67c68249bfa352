/*
 * Exercises the stored progress of a player and pins what it does with duplicates, absent entries
 * and bad input. The tests of stored state build a bare ProgressState, with neither player nor
 * config. The level tests use the full fixture instead, because the level limit and the level data
 * are worked out from rows in the player's config.
 */
#include "logic/player/progress/progress_state.h"

#include <gmock/gmock.h>

#include <limits>

#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/player_level_data.h"
#include "sdk/core/exceptions.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

TEST(ProgressState, DirectorGroupsStaySortedAndUnique) {
    ProgressState progress;
    for (const int32_t group : {7, 3, 5, 5}) progress.SetDirectorEventGroupCompleted(DCGroupId{group});
    EXPECT_THAT(progress.GetAllCompletedDirectorEventGroups(), ElementsAre(DCGroupId{3}, DCGroupId{5}, DCGroupId{7}));
    EXPECT_TRUE(progress.ReachedNotifications());

    // Group 5 decides ReachedNotifications: once it is forgotten the answer turns false, although
    // 7 is still completed.
    progress.ForgetDirectorEventGroup(DCGroupId{5});
    EXPECT_FALSE(progress.ReachedNotifications());
    EXPECT_TRUE(progress.CheckIfDirectorEventGroupIsCompleted(DCGroupId{7}));
}

TEST(ProgressState, TheHotspotStampMovesEvenWithoutAChange) {
    ProgressState progress;
    EXPECT_FALSE(progress.AddVisibleHotspot(HotspotId::None));
    EXPECT_TRUE(progress.AddVisibleHotspot(HotspotId{10}));
    EXPECT_FALSE(progress.AddVisibleHotspot(HotspotId{10}));
    progress.RemoveVisibleHotspot(HotspotId{3});
    progress.RemoveVisibleIfExists(HotspotId{100});
    // The stamp adds up as 10 + 10 + 3 = 23. The repeated add of 10 and the removal of the absent
    // 3 both count, while None and the IfExists removal of the absent 100 add nothing.
    EXPECT_EQ(progress.GetLastChangedVisibleHotspotHash(), 23);
}

TEST(ProgressState, ADiscoveryIsAnnouncedOnce) {
    ProgressState progress;
    std::vector<ItemType> announced;
    const Subscription token = progress.ItemDiscovered.Subscribe([&](ItemType item) { announced.push_back(item); });
    // The second Lamp_02 is a duplicate within the same call and stays silent; the others are
    // announced in the order given, not sorted.
    progress.SetItemDiscovered(std::vector{ItemType::Lamp_02, ItemType::Lamp_01, ItemType::Lamp_02});
    EXPECT_THAT(announced, ElementsAre(ItemType::Lamp_02, ItemType::Lamp_01));
}

TEST(ProgressState, DecorationSlotsGrowOnDemand) {
    const auto gnome = DecorationId::FromString("Gnome");
    ProgressState progress;
    progress.SetDecorationToSlot(gnome, 3);

    EXPECT_EQ(progress.GetDecorationInSlot(3), gnome);
    EXPECT_EQ(progress.GetDecorationInSlot(0), ProgressState::DecorationNone);
    // Slot 4 lies past the highest slot filled, and reading it gives DecorationNone instead of
    // failing.
    EXPECT_EQ(progress.GetDecorationInSlot(4), ProgressState::DecorationNone);
    EXPECT_EQ(progress.GetVisibleDecorationCount(), 1);
    EXPECT_TRUE(progress.DoesOwnDecoration(ProgressState::DecorationNone));
    // Placing a decoration does not grant ownership of it, whereas DecorationNone counts as owned
    // from the start.
    EXPECT_FALSE(progress.DoesOwnDecoration(gnome));
    EXPECT_THROW(progress.SetDecorationToSlot(gnome, -1), ArgumentOutOfRangeException);
}

TEST(ProgressState, AnObjectNameWithATabIsFoundButNotListed) {
    ProgressState progress;
    progress.UpdateStoredAnimationState("Old\tGate", "Main", "Open");
    progress.UpdateStoredAnimationState("Well", "Main", "Dry");

    // Lookup by the exact names still works with a tab inside; the full listing below leaves that
    // entry out.
    EXPECT_EQ(progress.GetStoredAnimationState("Old\tGate", "Main"), "Open");
    EXPECT_EQ(progress.GetStoredAnimationState("Well", "Other"), "");
    EXPECT_THAT(progress.GetStoredAnimationStates(), ElementsAre(StoredAnimationState{"Well", "Main", "Dry"}));
}

TEST(ProgressState, EventProgressNeedsAResetFirst) {
    const MergeBoardId board = MergeBoardId::LegacyEventOrrith;
    ProgressState progress;
    progress.StartNewEventBoard(board, VantTime::Epoch);
    progress.StartNewEventBoard(board, VantTime::Epoch);
    EXPECT_EQ(progress.GetEventStartedTimes(board), 2);
    // Starting the board twice raises its start count but creates no progress entry, so
    // incrementing throws until ResetEventProgress has made one.
    EXPECT_THROW(progress.IncrementEventProgress(board, 4), KeyNotFoundException);

    progress.ResetEventProgress(board);
    progress.IncrementEventProgress(board, 4);
    // A null board is ignored: no exception, and the progress stays at 4.
    progress.IncrementEventProgress(nullptr, 4);
    EXPECT_EQ(progress.GetEventProgress(board), 4);
}

using PlayerLevels = LogicTest;

TEST_F(PlayerLevels, HaveNoLimitWithoutRows) {
    EXPECT_EQ(ProgressState::MaxLevel(Player()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Player().ProgressState->CurrentLevelData(Player()), nullptr);
}

TEST_F(PlayerLevels, EndAtTheGreatestRowWhateverTheirOrder) {
    for (const int32_t level : {1, 3, 2}) {
        PlayerLevelData row;
        row.Level = level;
        Config().PlayerLevels.Add(std::move(row));
    }
    // The limit is the greatest Level, not the last row added, which is 2 here. The player starts
    // at level 1, so the next row is found by its level as well.
    EXPECT_EQ(ProgressState::MaxLevel(Player()), 3);
    EXPECT_EQ(Player().ProgressState->NextLevelData(Player())->Level, 2);
}

} // namespace
} // namespace GameLogic
