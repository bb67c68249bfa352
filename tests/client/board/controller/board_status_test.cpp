/*
 * Checks the marks that views carry: chest and producer states, task badges and merge hints. The
 * model decides which marks apply, and the tests change it by actions, taps and time skips before
 * reading the effects from the views. Several checks come in pairs, where a similar item in
 * another state must stay unmarked.
 */
#include "client/board/controller/task_highlights.h"
#include "client/board/items/board_item_handler.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/behaviours/activation.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;

class BoardStatusTest : public BoardTest {
protected:
    static bool Plays(Coordinate cell, ItemEffect effect) { return Controller().ViewAt(cell)->IsEffectOn(effect); }

    // Adds an item after the board has started, so that its marks have to come from a refresh and
    // not from the first showing.
    void Put(Coordinate cell, ItemType type) {
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, cell, type, ItemVisibility::Visible, false));
    }
};

TEST_F(BoardStatusTest, ChestsAndProducersShowTheirState) {
    const Coordinate first{0, 0};
    const Coordinate second{1, 0};
    const Coordinate barrel{3, 4};
    StartOnBoard({{first, PiggyBank_01},
                  {second, BrownChest_01},
                  {barrel, GardenToolBarrel_04},
                  {{6, 0}, WoodChipper_01},
                  {{6, 1}, WoodChipper_01, ItemVisibility::HiddenWithVisibleInside}});
    // No chest is being opened yet, so this one is offered. The offer goes once the first chest
    // starts and returns when that one is ready to loot.
    EXPECT_TRUE(Plays(second, ItemEffect::ChestCanBeOpened));
    EXPECT_TRUE(Plays(barrel, ItemEffect::TapHintWithText));
    EXPECT_TRUE(Plays({6, 0}, ItemEffect::SinkProgressBar));
    // The same type as at {6, 0}, but hidden, so it shows no progress.
    EXPECT_FALSE(Plays({6, 1}, ItemEffect::SinkProgressBar));

    Execute(TryToStartChestOpen(MergeBoardId::Garage, first));
    // Taps until the barrel can't be activated any more; the limit of 55 ends the loop if that
    // never happens. The first tap only selects it.
    for (int tap = 0; tap < 55 && Board()[barrel]->Activation().CanBeActivated(); ++tap) Tap(barrel);
    EXPECT_TRUE(Plays(first, ItemEffect::OnCycleDelay));
    EXPECT_FALSE(Plays(second, ItemEffect::ChestCanBeOpened));
    EXPECT_TRUE(Plays(barrel, ItemEffect::OnCycleDelay));
    // An exhausted barrel must swap its tap hint for the delay, not show both.
    EXPECT_FALSE(Controller().ViewAt(barrel)->IsTapHintAnimationOn());
    Advance(2);
    Screenshot("board_status");

    SkipTime(VantDuration::FromSeconds(20));
    EXPECT_TRUE(Plays(first, ItemEffect::ChestCanBeLooted));
    EXPECT_TRUE(Plays(second, ItemEffect::ChestCanBeOpened));
    // One tap selects the chest and the others loot it; it leaves the board once it is empty.
    for (int tap = 0; tap < 7; ++tap) Tap(first);
    EXPECT_EQ(Board().CountItemsOfType(PiggyBank_01), 0);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardStatusTest, OnlyFreeItemsThatAGoalWantsAreMarked) {
    StartOnBoard({},
                 [](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree); });
    Put({0, 0}, GardenTools_04);
    Put({1, 0}, Flower_01);
    // The same type as at {0, 0}, differing only in the last argument, and it must stay unmarked.
    Execute(AddItemToBoardDebug(MergeBoardId::Garage, {2, 0}, GardenTools_04, ItemVisibility::Visible, true));
    Step();

    EXPECT_TRUE(Plays({0, 0}, ItemEffect::MergeGoalItem));
    EXPECT_FALSE(Plays({1, 0}, ItemEffect::MergeGoalItem));
    EXPECT_FALSE(Plays({2, 0}, ItemEffect::MergeGoalItem));
}

// An item that several tasks want carries one badge, which would otherwise cover another on its corner: the estate's
// goal's before a day's task's.
TEST_F(BoardStatusTest, AnItemThatTwoTasksWantCarriesOneBadge) {
    StartOnBoard({},
                 [](PlayerModel& player) { player.ProgressState->AddVisibleHotspot(HotspotId::DrivewayRemoveTree); });
    Put({0, 0}, GardenTools_04);
    Put({1, 0}, Flower_01);
    Step();
    // The test uses its own highlights rather than the controller's, so the day's wanted items can
    // be set by hand and refreshed on the controller's views.
    TaskHighlights daily;
    daily.WantedDailyTaskItems.Add(GardenTools_04);
    daily.WantedDailyTaskItems.Add(Flower_01);
    for (const Coordinate cell : {Coordinate{0, 0}, Coordinate{1, 0}}) {
        const TaskHighlights::Played played = daily.Refresh(*Controller().ViewAt(cell), *Board()[cell]);
        // True for both cells, even for {0, 0}, where the goal's badge keeps the daily one from
        // being shown.
        EXPECT_TRUE(played.Any);
    }

    const auto badged = [](Coordinate cell) {
        return Controller().ViewAt(cell)->HasImageEffect(ItemEffect::DailyTaskItem);
    };
    EXPECT_TRUE(Plays({0, 0}, ItemEffect::MergeGoalItem));
    EXPECT_FALSE(badged({0, 0}));
    EXPECT_FALSE(Plays({1, 0}, ItemEffect::MergeGoalItem));
    EXPECT_TRUE(badged({1, 0}));
}

TEST_F(BoardStatusTest, AQuietBoardHintsAtAPairUntilAnyMerge) {
    StartOnBoard({{{0, 0}, Wood_01},
                  {{6, 8}, Wood_01, ItemVisibility::PartiallyVisible},
                  {{2, 2}, Tools_01},
                  {{4, 4}, Tools_01}});
    // A move without a merge, from which the quiet time is counted.
    DragItem({0, 0}, {0, 1});
    // No hint after 2.4 seconds but one after 2.6, so the delay lies between the two.
    Advance(2.4);
    EXPECT_FALSE(Controller().Hint().IsShowing());
    Advance(0.2);
    EXPECT_TRUE(Plays({0, 1}, ItemEffect::MergeHint));
    // A partly visible item can be half of the hinted pair.
    EXPECT_TRUE(Plays({6, 8}, ItemEffect::MergeHint));

    // This merges the other pair, not the hinted one, and still ends the hint.
    DragItem({2, 2}, {4, 4});
    EXPECT_FALSE(Plays({0, 1}, ItemEffect::MergeHint));
}

} // namespace
} // namespace Client
