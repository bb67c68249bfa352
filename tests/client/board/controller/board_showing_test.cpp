/*
 * Opens, resizes, leaves and reopens boards, and checks that the views match the model each time.
 * Entering and leaving pass through a transition, and the player's active board id changes with
 * them. The harder cases interrupt something: a drag, a running animation or an event whose time
 * runs out. The model must then keep its items, and the views must settle on it after the return.
 */
#include "client/board/items/board_item_handler.h"
#include "client/ui/hud/navigation_controller.h"
#include "engine/app/screen.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/player/progress/progress_state.h"
#include "tests/support/client/board_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using enum ItemType;
using BoardShowingTest = BoardTest;

TEST_F(BoardShowingTest, ANewPlayerMergesInTheGarageAndFindsItAgain) {
    StartGame();
    std::vector<MenuStatus> statuses;
    const auto subscription =
        Controller().OnTransition.Subscribe([&](MenuStatus status) { statuses.push_back(status); });
    EXPECT_FALSE(Controller().BoardIsVisible());

    EnterGarage();
    EXPECT_EQ(Player().ActiveMergeBoardId, MergeBoardId::Garage);
    EXPECT_TRUE(Controller().BoardIsVisible(MergeBoardId::Garage));
    // The id None does not mean "whichever board is shown"; the call without an argument does
    // that.
    EXPECT_FALSE(Controller().BoardIsVisible(MergeBoardId::None));
    EXPECT_TRUE(ShowsModel());
    Advance(1);
    Screenshot("board_new");

    // The drop point is off the centre of {4, 4} but still belongs to it, and the next drag starts
    // from that cell.
    Carry({2, 4}, PointOf({4, 4}, {-0.3f, 0.2f}));
    Advance(0.3);
    Screenshot("board_dragging");
    Release();
    Step();
    DragItem({4, 4}, {3, 5});
    DragItem({3, 5}, {3, 3});
    // Three drops, at {4, 4}, {3, 5} and {3, 3}, lead from the garden tool barrel at {2, 4} to
    // level four.
    EXPECT_EQ(TypeAt({3, 3}), GardenToolBarrel_04);
    EXPECT_TRUE(SettlesOnModel());

    LeaveBoard();
    EXPECT_EQ(Player().ActiveMergeBoardId, MergeBoardId::None);
    EXPECT_EQ(Controller().SelectedCoordinate(), Coordinate::Invalid);
    EnterGarage();
    EXPECT_TRUE(ShowsModel());
    using enum MenuStatus;
    // Enter, leave and enter again give one pair each: a transition, then the state it ends in.
    EXPECT_THAT(statuses, testing::ElementsAre(InTransition, Visible, InTransition, Hidden, InTransition, Visible));

    // Leaving cleared the selection, so the first tap only selects the barrel and the other two
    // act on it.
    for (int tap = 0; tap < 3; ++tap) Tap({3, 3});
    Advance(1);
    Screenshot("board_played");
}

TEST_F(BoardShowingTest, TheGridFollowsTheWindow) {
    StartGame();
    EnterGarage();

    Coordinate cell{2, 4};
    for (const auto& [width, name] : {std::pair(432, "board_tall"), std::pair(720, "board_wide")}) {
        ResizeWindow(width, 960);
        Step();
        const BoardGeometry grid = Controller().ScreenGeometry();
        // The grid must leave at least 190 units free above it and 330 below at both widths.
        EXPECT_LE(grid.TopLeft.y(), Screen::Height() - 190);
        EXPECT_GE(grid.BottomRight.y(), 330);

        // The column alternates: 2 gives 1, and 1 gives 2 again.
        const Coordinate target{3 - cell.X, 4};
        // std::exchange hands the old cell to the drag as its start and stores the target for the
        // next pass.
        DragItem(std::exchange(cell, target), target);
        EXPECT_EQ(TypeAt(target), GardenToolBarrel_01);
        Advance(1);
        EXPECT_TRUE(ShowsModel());
        Screenshot(name);
    }
}

TEST_F(BoardShowingTest, AnotherBoardIsRefusedUntilThisOneIsStopped) {
    StartGame();
    Controller().SelectMergeBoard(Player(), nullptr, false, false, {}, false, false);
    EXPECT_TRUE(TakeError("Attempted to navigate to null merge board"));

    EnterGarage();
    // This board lives only as long as the test; the controller must refuse it and keep the
    // garage.
    MergeBoard other(MergeBoardId::Test, 7, 9, {});
    Controller().SelectMergeBoard(Player(), &other, false, false, {}, false, false);
    EXPECT_TRUE(TakeError("You HAVE to stop board"));
    EXPECT_EQ(Controller().GetCurrentMergeBoardIdentifier(), MergeBoardId::Garage);
}

TEST_F(BoardShowingTest, LeavingDuringADragDropsNothing) {
    StartOnBoard({{{0, 0}, Wood_01}, {{3, 3}, Wood_01}});
    Carry({0, 0}, PointOf({3, 3}));
    PressBackKey();
    Advance(1);
    // The finger lifts only after the board has gone.
    Release();
    ASSERT_EQ(Controller().VisualStatus(), MenuStatus::Hidden);

    EnterGarage();
    // The two Wood_01 would have merged here had the drop counted, so an unchanged type proves
    // that it did not.
    EXPECT_EQ(TypeAt({3, 3}), Wood_01);
    EXPECT_TRUE(SettlesOnModel());
}

TEST_F(BoardShowingTest, AnimationsThatLeavingCutsShortEndOnTheReturn) {
    StartOnBoard({{{0, 0}, TimeSkipBooster_02}, {{5, 8}, Wood_01}, {{6, 8}, Wood_01}});
    DragItem({5, 8}, {6, 8});
    Tap({0, 0});
    Tap({0, 0});
    // No time is given after the merge and the booster, so their animations are still under way
    // when the board closes.
    LeaveBoard();
    EnterGarage();

    EXPECT_TRUE(SettlesOnModel());
    // An effect cut off by leaving could otherwise stay on for good after the return.
    EXPECT_TRUE(StepUntil([] { return !Controller().ViewAt({6, 8})->IsEffectOn(ItemEffect::TimeSkip); }));
}

TEST_F(BoardShowingTest, AStoryEventsBoardClosesAtItsEndButNeverDuringADrag) {
    const MergeBoardId event = MergeBoardId::LegacyEventCassimer;
    StartGame();
    RestartWith([&](PlayerModel& player) {
        player.EventMergeBoard = MakeOwned<MergeBoard>(event, 7, 9, player.CurrentTime());
        // The event lasts ten seconds, so the skip of thirty below ends it while the item is held.
        player.ProgressState->StartNewEventBoard(event, player.CurrentTime() + VantDuration::FromSeconds(10));
        player.ProgressState->EventBoardIsGenerated();
    });
    Execute(AddItemToBoardDebug(event, {0, 0}, Wood_01, ItemVisibility::Visible, false));
    NavigationController::Instance()->TransitionToMergeBoard(Player(), event, false);
    Advance(1);

    Carry({0, 0}, PointOf({0, 0}, {0.3f, 0}));
    SkipTime(VantDuration::FromSeconds(30));
    EXPECT_TRUE(Controller().BoardIsVisible(event));

    // Only the release lets the overdue closing go ahead; the event then waits for its reward to
    // be collected.
    Release();
    Advance(1);
    EXPECT_FALSE(Controller().BoardIsVisible());
    EXPECT_EQ(Player().ProgressState->GetCurrentEventBoardStatus(), CalendarBoardEventStatus::CollectReward);
}

} // namespace
} // namespace Client
