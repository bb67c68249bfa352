/*
 * Compares what the views show with the model while acts are played, delayed, misdirected or out
 * of date. Some tests let the model's timers create the acts, and others change the model by debug
 * actions and hand acts to the controller themselves. The order matters: a step between a model
 * change and its act would let the view catch up first.
 */
#include "client/board/items/board_item_handler.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/board_visual_effect.h"
#include "logic/config/shared_game_config.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;

class BoardPlaybackTest : public BoardTest {
protected:
    static bool Plays(Coordinate cell, ItemEffect effect) { return Controller().ViewAt(cell)->IsEffectOn(effect); }
    // Reads the item the view holds, which may lag behind the model until its act is played.
    static ItemType ShownAt(Coordinate cell) { return Controller().ViewAt(cell)->CurrentItem()->ConfigKey; }

    // Changes the model alone and gives the controller no act; an item already in the cell is
    // replaced.
    void Put(Coordinate cell, ItemType type) {
        Execute(AddItemToBoardDebug(MergeBoardId::Garage, cell, type, ItemVisibility::Visible, false));
    }
};

TEST_F(BoardPlaybackTest, TheViewsFollowTheModelsTimers) {
    StartOnBoard({{{0, 0}, Butterfly_01}, {{6, 0}, Wood_02, ItemVisibility::Visible, true}, {{3, 5}, Flowerpot_05}});
    Tap({0, 0});
    EXPECT_TRUE(Plays({0, 0}, ItemEffect::DecayTimer));

    SkipTime(VantDuration::FromSeconds(70));
    EXPECT_EQ(Controller().GetSelectedItemType(), Butterfly_02);
    EXPECT_EQ(Board().CountAllItemsInBubbles(), 0);
    // Three items were placed, so more than six means that at least four appeared by themselves
    // during the skip.
    EXPECT_GT(Board().GetAllMergeItems().size(), 6u);
    EXPECT_TRUE(SettlesOnModel());

    Execute(SkipGameTimeDebug(VantDuration::FromSeconds(150)));
    Advance(1);
    EXPECT_NE(TypeAt({0, 0}), Butterfly_02);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardPlaybackTest, ActsAboutItemsThatHaveGoneAreHarmless) {
    StartOnBoard({});
    using enum BoardStepResult;
    const Coordinate gone{2, 2};

    for (const BoardStepResult step : {Merge, Added, BecameVisible, BubbleRemoved, Collect, AutoSpawned, Consumed}) {
        // The previous pass emptied the cell, so each one needs a new item, and a step to give it
        // a view.
        Put(gone, Booster_01);
        Step();
        Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, gone));
        // The cell is empty by now, so the act's item comes from the config rather than from the
        // board.
        Controller().AddAct({step, Player().Config().LookupItem(Booster_01), gone, {}});
        Step(2);
        EXPECT_TRUE(SettlesOnModel()) << static_cast<int>(step);
    }
}

TEST_F(BoardPlaybackTest, ActsOfAnotherBoardAreNotPlayedHere) {
    StartOnBoard({{{0, 0}, Wood_01}});
    // The garage has an item at {0, 0} too, so only the board id keeps this act from removing its
    // view.
    const MergeBoardActs acts{{BoardStepResult::Removed, {0, 0}, VantTime()}};
    Controller().OnAutomaticBoardStepRun(MergeBoardId::Test, acts);
    // The acts are spread over one second, so the 1.5 seconds of waiting below outlast them.
    Controller().OnVisualEffectRequest(SpreadMergeBoardActs(MergeBoardId::Test, acts, VantDuration::FromSeconds(1)));

    // The next frame would bring a wrongly removed view back.
    EXPECT_FALSE(StepUntil([] { return Controller().ViewAt({0, 0}) == nullptr; }, 1.5));
}

TEST_F(BoardPlaybackTest, AnItemReplacedWithoutAnActIsShownAtOnceAndWithASpreadActInItsTurn) {
    StartOnBoard({{{0, 0}, Wood_01}, {{1, 0}, Wood_01}});
    Put({0, 0}, Tools_01);
    Step();
    EXPECT_TRUE(ShowsModel());

    // No step runs between these changes and the request; otherwise both views would change at
    // once, as above.
    Put({0, 0}, Flower_01);
    Put({1, 0}, Flower_01);
    const MergeBoardActs acts{{BoardStepResult::Transform, {0, 0}, VantTime()},
                              {BoardStepResult::Transform, {1, 0}, VantTime()}};
    Controller().OnVisualEffectRequest(SpreadMergeBoardActs(MergeBoardId::Garage, acts, VantDuration::FromSeconds(2)));
    // The two acts share two seconds: at 1.9 the first has been played and the second still waits,
    // so {1, 0} shows its old item although the model has the new one.
    Advance(1.9);
    EXPECT_EQ(ShownAt({0, 0}), Flower_01);
    EXPECT_EQ(ShownAt({1, 0}), Wood_01);
    EXPECT_TRUE(SettlesOnModel());
}

} // namespace
} // namespace Client
