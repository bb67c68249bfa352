/*
 * Drives the garage board mostly by taps: one tap selects an item, and another on the same cell
 * makes it produce, be collected, change or open another board. Further tests use the item bar to
 * sell, undo and unlock, and the pocket to bring items in. Results are read from the model and the
 * wallet, and the views must then settle on them. The length of a press and the order of steps
 * decide what counts as a tap.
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

class BoardTappingTest : public BoardTest {
protected:
    // The result is passed to StartOnBoard, which applies it to the player model.
    static auto AtLevel(int32_t level) {
        return [level](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(level); };
    }

    // Two separate taps are needed because nothing is selected at first, and an unselected item
    // doesn't act.
    void TapTwice(Coordinate cell) {
        Tap(cell);
        Tap(cell);
    }

    // Counts hidden items too, so tests compare it with what they placed.
    static std::size_t ItemCount() { return Board().GetAllMergeItems().size(); }
};

TEST_F(BoardTappingTest, OnlyAShortPressOnTheSelectedProducerProduces) {
    StartOnBoard({{{3, 3}, GardenToolBarrel_04}, {{0, 0}, Wood_01, ItemVisibility::HiddenWithVisibleInside}});
    const auto pressFor = [&](int frames) {
        Press(PointOf({3, 3}));
        Step(frames);
        Release();
        Step();
    };

    // A hidden item can't be selected.
    Tap({0, 0});
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    Tap({3, 3});
    EXPECT_EQ(Controller().SelectedCoordinate(), (Coordinate{3, 3}));
    // Fifteen frames are already too long for a tap, while the fourteen further down still make
    // one.
    pressFor(15);
    // A drag within the cell doesn't count as a tap either, so the board still has just the two
    // items placed.
    Drag(PointOf({3, 3}), PointOf({3, 3}, {0.3f, 0}), 2);
    EXPECT_EQ(ItemCount(), 2u);

    pressFor(14);
    EXPECT_EQ(ItemCount(), 3u);
    // The one item produced cost one energy; the long press and the drag cost none.
    EXPECT_EQ(Player().Wallet->GetAmountOfEnergy(), EnergyAtStart - 1);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardTappingTest, AProducerWithoutEnergyOffersSome) {
    StartOnBoard({{{3, 3}, GardenToolBarrel_04}},
                 [](PlayerModel& player) { player.Wallet->TryToUseEnergy(EnergyAtStart, CurrencySink{}); });
    TapTwice({3, 3});

    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());
    // The barrel is still alone: the menu opened instead of anything being produced.
    EXPECT_EQ(ItemCount(), 1u);
}

TEST_F(BoardTappingTest, EveryKindOfCollectableLeavesTheBoardRight) {
    StartOnBoard({{{0, 0}, BronzeCoin_03},
                  {{1, 0}, InfiniteEnergySmall_01},
                  {{2, 0}, TimeSkipBooster_02},
                  {{6, 8}, Booster_01},
                  {{3, 3}, DailyBox_01}});

    for (const int32_t x : {0, 1, 2}) {
        TapTwice({x, 0});
        EXPECT_EQ(TypeAt({x, 0}), None);
        EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    }
    EXPECT_GT(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    // Using the booster at {2, 0} reaches an item at the far corner of the board.
    EXPECT_TRUE(Controller().ViewAt({6, 8})->IsEffectOn(ItemEffect::TimeSkip));

    TapTwice({6, 8});
    // The selection stays on the cell while its item changes from Booster_01 to Booster_02.
    EXPECT_EQ(Controller().GetSelectedItemType(), Booster_02);
    EXPECT_TRUE(SettlesOnModel());
    Advance(2);
}

TEST_F(BoardTappingTest, ATapOnAnItemThatHasJustGoneIsDropped) {
    StartOnBoard({{{0, 0}, BronzeCoin_01}, {{1, 0}, SunquillEntranceExit_01}});
    for (const Coordinate cell : {Coordinate{0, 0}, {1, 0}}) {
        Tap(cell);
        // Press and release are followed by the removal and only then by a step, so the tap is
        // handled when its item no longer exists. The second pass does the same with a portal.
        Press(PointOf(cell));
        Release();
        Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, cell));
        Step();
    }

    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardTappingTest, ASaleCanBeUndoneUntilTheNextTap) {
    StartOnBoard({{{0, 0}, Tools_03}, {{1, 0}, Wood_01}}, AtLevel(2));
    const auto sell = [&] {
        Tap({0, 0});
        Controller().SellSelectedItem();
        Step();
        ASSERT_EQ(TypeAt({0, 0}), None);
    };

    sell();
    Controller().UndoSell();
    // Undoing brings back the selection as well as the item and the coins.
    EXPECT_EQ(Controller().GetSelectedItemType(), Tools_03);
    EXPECT_EQ(Player().Wallet->GetAmountOfCoins(), CoinsAtStart);
    EXPECT_TRUE(SettlesOnModel());

    sell();
    // Selecting another item settles the sale for good.
    Tap({1, 0});
    Controller().UndoSell();
    EXPECT_EQ(TypeAt({0, 0}), None);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardTappingTest, TheBarOpensBubblesUnlocksItemsAndAsksBeforeAPreciousSale) {
    StartOnBoard({{{0, 0}, Wood_03, ItemVisibility::Visible, true},
                  {{1, 0}, Tools_01, ItemVisibility::PartiallyVisible},
                  {{2, 0}, Wood_01, ItemVisibility::HiddenWithPartiallyVisibleInside},
                  {{3, 3}, Toolbox_04}},
                 AtLevel(2));
    for (const Coordinate cell : {Coordinate{0, 0}, {1, 0}, {3, 3}}) {
        Tap(cell);
        Advance(0.5);
        Click("PriceButton");
        // Gives each purchase time to finish before the next item is tapped.
        Advance(1);
    }
    EXPECT_EQ(Board().CountAllItemsInBubbles(), 0);
    // Toolbox_04 is still among the three, as its sale waits for an answer.
    EXPECT_EQ(Board().CountAllVisibleItems(), 3);

    Click("Confirm");
    Advance(1);
    EXPECT_EQ(TypeAt({3, 3}), None);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardTappingTest, AnItemFliesFromThePocketToTheFirstEmptyCell) {
    StartOnBoard({{{0, 0}, Wood_01}},
                 [](PlayerModel& player) { player.Wallet->AddItemToPocket(Tools_02, MergeBoardId::Garage); });
    Advance(1);
    Click("Pocket");

    // Empty cells are searched along the row first: {0, 0} is taken, so {1, 0} is next, not {0,
    // 1}.
    ASSERT_EQ(TypeAt({1, 0}), Tools_02);
    // Still below the grid, so the view is on its way while the model has already placed the item.
    EXPECT_LT(WorldPosition(Controller().ViewAt({1, 0})).y(), Controller().ScreenGeometry().BottomRight.y());
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardTappingTest, PortalsLeadToTheEventBoardWhichClosesWhenItsTimeIsUp) {
    StartOnBoard({{{0, 0}, SunquillEntranceEnter_01}}, AtLevel(6));
    // The tests' clock starts as one week's fair ends.
    Restart(VantDuration::FromDays(7) - VantDuration::FromMinutes(1));
    EnterGarage();
    const MergeBoardId fair = MergeBoardId::FromString("FairGround");
    const auto travel = [&](Coordinate portal, MergeBoardId target) {
        TapTwice(portal);
        Advance(1);
        // Being an ASSERT, it ends only this trip; the caller has to check for the failure.
        ASSERT_TRUE(Controller().BoardIsVisible(target));
        EXPECT_EQ(Player().ActiveMergeBoardId, target);
        EXPECT_TRUE(ShowsModel());
    };

    ASSERT_NO_FATAL_FAILURE(travel({0, 0}, fair));
    Screenshot("board_event");
    // The way back is a portal on the fair's own board, at {3, 6}.
    travel({3, 6}, MergeBoardId::Garage);
    travel({0, 0}, fair);

    // The last trip ended at the fair, so its board is the one shown when time runs out, and it
    // must close without a tap.
    SkipTime(VantDuration::FromMinutes(1));
    Advance(1.5);
    EXPECT_EQ(Controller().VisualStatus(), MenuStatus::Hidden);
}

} // namespace
} // namespace Client
