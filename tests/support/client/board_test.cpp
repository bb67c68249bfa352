/*
 * Drives the garage board through the pointer and compares what is on screen with the model.
 * StartOnBoard rewrites the saved player and restarts, so the views are built from the prepared
 * board. Cells become screen points through the controller's current geometry, which the helpers
 * ask for anew each time. ShowsModel compares at one instant, and SettlesOnModel repeats that
 * frame by frame while animations run.
 */
#include "tests/support/client/board_test.h"

#include <algorithm>

#include "client/board/items/board_item_handler.h"
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using testing::AssertionFailure;
using testing::AssertionResult;

namespace {

constexpr double LongestAnimationSeconds = 4;

/// Empty when the view is right.
std::string FaultOf(const BoardItemHandler* view, const Shared<MergeItem>& item, Vector2 cellCenter) {
    // Either side may be missing, and both missing is right for an empty cell. After these two
    // checks the view and the item can be dereferenced.
    if (!view) return item ? "has no view" : "";
    if (!item) return "has a view and no item";
    // Definitions are compared by address, so the view must hold the very entry of the config that
    // the model's item uses.
    if (view->CurrentItem() != &item->Definition()) return "shows another item";
    if (view->GetItemVisibility() != item->GetVisibility()) return "shows another visibility";
    if (view->IsInBubble() != item->Bubble().IsInsideBubble()) return "is wrong about the bubble";
    if (view->IsDraggable() != (item->IsItemVisible() && item->CanBeMoved())) return "is wrong about dragging";
    if (WorldPosition(view).distanceToPoint(cellCenter) > 0.1f) return "has its view elsewhere";
    return "";
}

} // namespace

void BoardTest::StartOnBoard(const std::vector<Placed>& items, const std::function<void(PlayerModel&)>& change) {
    StartGame();
    // The board is changed between two sessions: the player must exist first, which StartGame sees
    // to, and the restart then loads the changed state.
    RestartWith([&](PlayerModel& player) {
        GenerationContext context(player);
        player.GarageMergeBoard->ClearBoard(player.CurrentTime());
        for (const Placed& item : items) {
            player.GarageMergeBoard->AddItem(item.Cell, *player.Config().LookupItem(item.Type), context,
                                             player.CurrentTime(), item.Visibility, item.InBubble);
        }
        // Runs after the items are placed, so a test's change can build on them or undo them.
        if (change) change(player);
    });
    EnterGarage();
}

void BoardTest::EnterGarage() {
    // A button that is still growing takes no click.
    Advance(0.5);
    Click("Garage");
    AwaitStatus(MenuStatus::Visible);
}

EngineBoardController& BoardTest::Controller() {
    EngineBoardController* controller = EngineBoardController::Existing();
    if (!controller) throw std::logic_error("There is no board controller while the main scene is away");
    return *controller;
}

void BoardTest::LeaveBoard() {
    Advance(0.3);
    Click("Back");
    AwaitStatus(MenuStatus::Hidden);
}

void BoardTest::AwaitStatus(MenuStatus status) {
    // The status alone is not enough: the transition may still cover the screen, and it would be
    // in the way of the next click.
    if (!StepUntil([&] { return Controller().VisualStatus() == status && !IsActive(Find("ScreenTransition")); })) {
        throw std::runtime_error("The view did not change between the house and the board");
    }
}

ItemType BoardTest::TypeAt(Coordinate cell) {
    const Shared<MergeItem> item = Board()[cell];
    return item ? item->ItemType() : ItemType::None;
}

Vector2 BoardTest::PointOf(Coordinate cell, Vector2 offset) {
    const BoardGeometry grid = Controller().ScreenGeometry();
    // The offset counts in cells, so {0.5, 0} gives the middle of the cell's right edge at
    // whatever size the board has.
    return grid.CenterOf(cell) + offset * grid.CellSize();
}

void BoardTest::Carry(Coordinate from, Vector2 to) {
    Press(PointOf(from));
    // Two moves with a frame after each let the drag pass through a point on the way: from x 100
    // to x 300 the pointer stops at 200 first.
    for (const Vector2 point : {(PointOf(from) + to) / 2, to}) {
        MoveTo(point);
        Step();
    }
}

void BoardTest::LetGo() {
    Release();
    Step();
}

void BoardTest::Remove(Coordinate cell) {
    // A failed ASSERT leaves this helper only, and the calling test runs on.
    ASSERT_TRUE(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, cell)).IsSuccess());
}

Coordinate BoardTest::Marked(const char* indicator) const {
    if (!Find<TargetIndicator>(indicator)->IsShowing()) return Coordinate::Invalid;
    return Controller().ScreenGeometry().CalculateCoordinateFromScreenPoint(WorldPosition(Find(indicator)));
}

AssertionResult BoardTest::ShowsModel() const {
    for (const Coordinate cell : AllCells) {
        const std::string fault = FaultOf(Controller().ViewAt(cell), Board()[cell], PointOf(cell));
        if (!fault.empty()) return AssertionFailure() << "cell " << cell.ToString() << " " << fault;
    }

    // The loop above asks for views cell by cell and would miss one that no cell refers to.
    // Counting finds it: five views for four items leave one stray.
    const auto views = std::ranges::count_if(ChildrenOf(Find("BoardItems")),
                                             [](QQuickItem* child) { return GetComponent<BoardItemHandler>(child); });
    // std::ssize is signed, so too few views give a negative number instead of wrapping.
    const auto strays = views - std::ssize(Board().GetAllMergeItems());
    if (strays != 0) return AssertionFailure() << strays << " views belong to no cell";
    return testing::AssertionSuccess();
}

AssertionResult BoardTest::SettlesOnModel() {
    // On a timeout the comparison runs once more, so that the failure names the cell and what is
    // wrong with it.
    return StepUntil([this] { return bool(ShowsModel()); }, LongestAnimationSeconds) ? testing::AssertionSuccess()
                                                                                     : ShowsModel();
}

} // namespace Client
