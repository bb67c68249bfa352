/*
 * Plays a garage board through taps, buttons and direct controller calls, and checks what each
 * request does to the model, the wallet and the selection. A request is made first and takes
 * effect in a later step, so several tests change or close the board in between. Most end by
 * letting the views settle and comparing them with the model.
 */
#include "client/board/items/board_item_handler.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using namespace StartupValues;
using enum ItemType;

class BoardIntentsTest : public BoardTest {
protected:
    // Gives a setup callback for StartOnBoard; the level is captured by value, so the callback
    // stays valid after this call returns.
    static auto AtLevel(int32_t level) {
        return [level](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(level); };
    }

    // The first tap selects the cell's item and the second acts on it.
    void TapTwice(Coordinate cell) {
        Tap(cell);
        Tap(cell);
    }
};

TEST_F(BoardIntentsTest, EveryKindOfCollectableLeavesTheBoardRight) {
    StartOnBoard({{{0, 0}, BronzeCoin_03},
                  {{1, 0}, InfiniteEnergySmall_01},
                  {{2, 0}, TimeSkipBooster_02},
                  {{6, 8}, Booster_01},
                  {{3, 3}, DailyBox_01}});

    // Each of the three is used up by its second tap, which must clear the selection along with
    // the cell.
    for (const int32_t x : {0, 1, 2}) {
        TapTwice({x, 0});
        EXPECT_EQ(TypeAt({x, 0}), None);
        EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    }
    EXPECT_GT(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    // The time skip booster used at {2, 0} shows its effect on another item, the one at {6, 8}.
    EXPECT_TRUE(Controller().ViewAt({6, 8})->IsEffectOn(ItemEffect::TimeSkip));

    // This booster is not used up: it turns into Booster_02 in place and stays selected.
    TapTwice({6, 8});
    EXPECT_EQ(Controller().GetSelectedItemType(), Booster_02);
    EXPECT_TRUE(SettlesOnModel());
    Advance(2);
}

TEST_F(BoardIntentsTest, ATapOnAnItemThatHasJustGoneIsDropped) {
    StartOnBoard({{{0, 0}, BronzeCoin_01}, {{1, 0}, SunquillEntranceExit_01}});
    for (const Coordinate cell : {Coordinate{0, 0}, {1, 0}}) {
        Tap(cell);
        // The second tap is made without a step, and the item leaves the model before the next
        // one, so the tap finds an empty cell. Unchanged coins show that BronzeCoin_01 was not
        // collected.
        Press(PointOf(cell));
        Release();
        Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, cell));
        Step();
    }

    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardIntentsTest, ASaleCanBeUndoneUntilTheNextTap) {
    StartOnBoard({{{0, 0}, Tools_03}, {{1, 0}, Wood_01}}, AtLevel(2));
    const auto sell = [&] {
        Tap({0, 0});
        Controller().SellSelectedItem();
        Step();
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_EQ(TypeAt({0, 0}), None);
    };

    sell();
    Controller().UndoSell();
    EXPECT_EQ(Controller().GetSelectedItemType(), Tools_03);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    EXPECT_TRUE(SettlesOnModel());

    // The same sale again, but selecting {1, 0} ends the chance to undo it, so the late UndoSell
    // must change nothing.
    sell();
    Tap({1, 0});
    Controller().UndoSell();
    EXPECT_EQ(TypeAt({0, 0}), None);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardIntentsTest, AnItemFliesFromThePocketToTheFirstEmptyCell) {
    StartOnBoard({{{0, 0}, Wood_01}},
                 [](PlayerModel& player) { player.Wallet->AddItemToPocket(Tools_02, MergeBoardId::Garage); });
    Advance(1);
    Click("Pocket");

    ASSERT_EQ(TypeAt({1, 0}), Tools_02);
    // The model already holds the item while its view is still below the grid's bottom edge, as y
    // grows upwards.
    EXPECT_LT(WorldPosition(Controller().ViewAt({1, 0})).y(), Controller().ScreenGeometry().BottomRight.y());
    EXPECT_TRUE(SettlesOnModel());
}

// An intent names only a cell, and would otherwise hit whatever the board holds there when it is shown again.
TEST_F(BoardIntentsTest, IntentsEndWithTheBoardTheyWereMeantFor) {
    StartOnBoard({{{0, 0}, BronzeCoin_01}, {{1, 0}, Tools_03}}, [](PlayerModel& player) {
        player.ProgressState->SetCurrentPlayerLevel(2);
        player.Wallet->AddItemToPocket(Tools_02, MergeBoardId::Garage);
    });
    Tap({0, 0});
    // Three requests are left pending with no step before the board stops: a collect, a sale and a
    // move from the pocket.
    Controller().ActionAttempt({0, 0});
    Controller().SellAttempt({1, 0});
    ASSERT_TRUE(Controller().TryToMoveItemFromPocketToBoard({}).first);
    Controller().StopPlay(true);
    EnterGarage();
    Step();

    EXPECT_EQ(TypeAt({0, 0}), BronzeCoin_01);
    EXPECT_EQ(TypeAt({1, 0}), Tools_03);
    // With {0, 0} and {1, 0} taken, this is the first empty cell, where the pocket's item would
    // have landed.
    EXPECT_EQ(TypeAt({2, 0}), None);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
}

TEST_F(BoardIntentsTest, PortalsLeadToTheEventBoardWhichClosesWhenItsTimeIsUp) {
    StartOnBoard({{{0, 0}, SunquillEntranceEnter_01}}, AtLevel(6));
    // The week's fair ends at Saturday's midnight, six days after the tests' clock starts.
    Restart(VantDuration::FromDays(6) - VantDuration::FromMinutes(1));
    SeeTheStartsOfRunningEvents();
    EnterGarage();
    const MergeBoardId fair = MergeBoardId::FromString("FairGround");
    const auto travel = [&](Coordinate portal, MergeBoardId target) {
        TapTwice(portal);
        Advance(1);
        ASSERT_TRUE(Controller().BoardIsVisible(target));
        EXPECT_EQ(Player().ActiveMergeBoardId, target);
        EXPECT_TRUE(ShowsModel());
    };

    // Later steps need the fair on screen, so a failed first trip ends the test here.
    ASSERT_NO_FATAL_FAILURE(travel({0, 0}, fair));
    Screenshot("board_event");
    travel({3, 6}, MergeBoardId::Garage);
    travel({0, 0}, fair);

    // Less than a minute of the fair is left after the trips, so this skip passes its end while
    // its board is shown.
    SkipTime(VantDuration::FromMinutes(1));
    Advance(1.5);
    EXPECT_EQ(Controller().VisualStatus(), MenuStatus::Hidden);
}

} // namespace
} // namespace Client
