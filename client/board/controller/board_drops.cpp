/*
 * Carries a dropped item from the end of its drag to its outcome. Record stores the drop;
 * ResolvePending works out what it means, then either opens a confirmation and leaves the drop
 * stored, or clears it and carries it out through an action. Moves and swaps get a landing cell
 * back from their action and shift the views here, while merges, sinks and consumptions report
 * into the shared act list. ResolvePending must not run while IsWaitingForMergeConfirmation is
 * true, because the result in question is already stored and would be carried out before the
 * answer.
 */
#include "client/board/controller/board_drops.h"

#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/board/controller/board_selection.h"
#include "client/board/controller/board_status.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/shown_board.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/drop_resolution.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;

namespace {

// Flight time of the item that a swap pushes away. The dragged item gets the default time of
// MoveViewTo.
constexpr float DisplacedSeconds = 0.35f;

StaticActionExecutor& Actions() {
    return StaticActionExecutor::Instance();
}

/// The cell that the action reports; none when it fails.
template <class TAction>
std::optional<Coordinate> ExecuteForCell(MergeBoardId boardId, Coordinate from, Coordinate to) {
    // The action writes its cell into this list while ExecuteAction runs, so the list can be read
    // right after the call. An empty list is the only sign of failure.
    const auto cells = MakeReturnList<Coordinate>();
    Actions().ExecuteAction(TAction(boardId, from, to, cells));
    return cells->empty() ? std::nullopt : std::optional(cells->front());
}

/// Two alike items that stand at the top of their chain do not merge: the drop swaps or moves them as any two items,
/// and as they look alike, the player would see one of them jump away for no reason.
bool IsPairAtTheTopOfItsChain(const MergeBoard& board, Coordinate from, const DropResolution& drop) {
    if (drop.Result != MergeResult::Swap && drop.Result != MergeResult::Move) return false;
    const Shared<MergeItem> dragged = board.TryGetItem(from);
    const Shared<MergeItem> under = board.TryGetItem(drop.Target);
    return dragged && under && dragged->ItemType() == under->ItemType() && !dragged->CanBeUpgraded();
}

} // namespace

BoardDrops::BoardDrops(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardStatus& status,
                       const ReturnList<MergeBoardAct>& acts)
    : _shown(shown), _views(views), _selection(selection), _status(status), _acts(acts) {}

// The two confirmation fields start at their defaults, so a new drop never inherits an answer. A
// prompt still open for the replaced drop finds nothing waiting, and its answer is ignored.
void BoardDrops::Record(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton) {
    _pending = Drop{.From = from, .To = to, .Near = near, .NearInventoryButton = isNearInventoryButton};
}

void BoardDrops::ResolvePending() {
    if (!_pending) return;

    // A copy, because the stored drop is cleared below while its cells and the inventory flag are
    // still needed.
    const Drop drop = *_pending;
    const DropResolution resolution = ResolveAndExplain(drop);
    MergeResult result = resolution.Result;
    const Coordinate target = resolution.Target;

    // A stored result means that the player has answered. It replaces the resolved one and skips
    // the check for a confirmation, which would otherwise open the same prompt again. After a
    // refusal it is Nothing, which sends the item back.
    if (drop.ConfirmableResult) {
        result = *drop.ConfirmableResult;
    } else if (const Shared<MergeItem> item = _shown.ItemAt(drop.From);
               item && item->IsConfirmableMergeResult(result)) {
        return EnableMergeConfirmation(result, drop.From, target);
    }

    // Cleared before anything is executed: whatever the action does, the drop is finished and is
    // not tried again in the next frame.
    _pending.reset();
    Coordinate cellToSelect = drop.From;
    // Storing takes precedence over what the drop resolved to. If the item cannot be stored, the
    // drop near the button is handled like any other.
    if (drop.NearInventoryButton && CanMoveToInventory(drop.From)) {
        MoveToInventory(drop.From);
    } else {
        cellToSelect = PerformDrop(result, drop.From, target);
    }
    // The bar has shown the dragged item, so its buttons must not go on to act on an earlier selection.
    if (_shown.ItemAt(cellToSelect)) {
        _selection.SelectItemAt(cellToSelect);
    } else {
        _selection.DeselectItem();
    }
    _views.ForceBoardItemsDrawOrderUpdate();
    _status.Hint().RestartWait();
}

// Runs again after a confirmation, so the target is worked out from the board as it is then, not
// as it was when the prompt opened.
DropResolution BoardDrops::ResolveAndExplain(const Drop& drop) const {
    MergeBoard& board = *_shown.CurrentBoard();
    ConsumptionContext context(board, ShownBoard::Player());
    DropResolution resolution = ResolveDrop(board, drop.From, drop.To, drop.Near, context);
    for (const IConsumptionCheckResult* refusal : resolution.Refusals) {
        MessagingController::Instance()->ShowAlertMessage(LocMan::GetErrorMessage(refusal->ErrorLocKey));
    }
    if (IsPairAtTheTopOfItsChain(board, drop.From, resolution)) {
        MessagingController::Instance()->ShowAlertMessage(LocMan::GetErrorMessage(ItemIsMaxLevelResult.ErrorLocKey));
    }
    return resolution;
}

// The drop stays recorded, and is resolved again in the frame after the answer.
void BoardDrops::EnableMergeConfirmation(MergeResult result, Coordinate from, Coordinate to) {
    // Both fields are set before the prompt opens, since its callbacks do nothing unless the drop
    // is marked as waiting.
    _pending->AwaitsConfirmation = true;
    _pending->ConfirmableResult = result;
    PromptMergeConfirmation(
        *MenuController::Instance(), result, _shown.ItemAt(from), _shown.ItemAt(to),
        [this] { OnMergeConfimationAccepted(); }, [this] { OnMergeConfirmationCancelled(); });
}

void BoardDrops::Abandon() {
    // The stored drop is needed to find the view, so it is cleared only afterwards. An open prompt
    // then has no drop left to answer for.
    if (_pending) _views.MoveViewTo(_views.ViewAt(_pending->From), _pending->From);
    _pending.reset();
}

void BoardDrops::OnMergeConfimationAccepted() {
    if (IsWaitingForMergeConfirmation()) _pending->AwaitsConfirmation = false;
}

// The drop is not cleared here. It stays with the result Nothing, so the next ResolvePending
// returns the view to its cell and restores the selection as for any other drop.
void BoardDrops::OnMergeConfirmationCancelled() {
    if (!IsWaitingForMergeConfirmation()) return;

    _pending->AwaitsConfirmation = false;
    _pending->ConfirmableResult = MergeResult::Nothing;
}

// The item and the inventory are tested first because the later conditions use them. A board
// without an inventory, a full one or one out of reach all mean that the drop is carried out
// normally.
bool BoardDrops::CanMoveToInventory(Coordinate cell) const {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    const Ptr<BoardInventory> inventory = ShownBoard::Player().GetInventory(_shown.Id);
    return item && inventory && !inventory->IsFull() && _shown.IsInventoryInReach() &&
           CanBeAddedToInventory(item.Get(), Timer::StrictLogicTime());
}

// Requires CanMoveToInventory to have held just before: the effect is shown and the view removed
// without looking at the outcome of the action.
void BoardDrops::MoveToInventory(Coordinate cell) {
    ShownBoard::Log("Moving to inventory");
    Actions().ExecuteAction(TryMasterFunctionsMoveItemFromBoardToInventory(_shown.Id, cell));
    Hud::Instance()->ShowItemAddedIntoInventoryEffect();
    _views.RemoveView(cell);
}

// The returned cell is where the player's attention belongs. After a merge or a sink that is the
// target, otherwise the place where the dragged item ended up. For a consumed item it is the old
// cell, and if nothing is left there, ResolvePending deselects.
Coordinate BoardDrops::PerformDrop(MergeResult result, Coordinate from, Coordinate to) {
    // The view goes back to its cell unless the outcome sends it elsewhere, which also covers an action that fails.
    _views.MoveViewTo(_views.ViewAt(from), from);

    switch (result) {
        case MergeResult::Nothing: ShownBoard::Log("Doing nothing"); return from;
        case MergeResult::InvalidPosition: ShownBoard::Log("Doing invalid"); return from;
        case MergeResult::Move: ShownBoard::Log("Doing a move"); return PerformMove(from, to);
        case MergeResult::Swap: ShownBoard::Log("Doing a swap"); return PerformSwap(from, to);
        case MergeResult::MergeHappens:
            ShownBoard::Log("Doing a merge");
            Actions().ExecuteAction(TryMergeBoardMerge(_shown.Id, from, to, _acts));
            return to;
        case MergeResult::SinkEats:
            ShownBoard::Log("Doing a sink");
            Actions().ExecuteAction(TryMergeBoardSink(_shown.Id, from, to, _acts));
            return to;
        case MergeResult::Consumed:
            ShownBoard::Log("Doing a consumption");
            Actions().ExecuteAction(TryMergeBoardConsumeIn(_shown.Id, from, to, _acts));
            return from;
    }
    return from;
}

Coordinate BoardDrops::PerformMove(Coordinate from, Coordinate to) {
    const std::optional<Coordinate> landing = ExecuteForCell<TryMergeBoardMove>(_shown.Id, from, to);
    // The action did nothing, so the view keeps its cell and its flight back, which PerformDrop
    // has already started.
    if (!landing) return from;

    BoardItemHandler* view = _views.TakeView(from);
    // The grid of views has to follow the board: the view is registered under the cell that the
    // action reported, which is the one to trust rather than the requested one.
    _views.PlaceView(*landing, view);
    _views.MoveViewTo(view, *landing);
    return *landing;
}

Coordinate BoardDrops::PerformSwap(Coordinate from, Coordinate to) {
    const std::optional<Coordinate> displacedTo = ExecuteForCell<TryMergeBoardSwap>(_shown.Id, from, to);
    if (!displacedTo) return from;

    // Both views are taken out before either is put back. With a drag from (2,3) to (4,3) and the
    // other item displaced to (2,3), placing the dragged view at (4,3) first would overwrite the
    // displaced view before it was picked up.
    BoardItemHandler* dragged = _views.TakeView(from);
    BoardItemHandler* displaced = _views.TakeView(to);
    _views.PlaceView(to, dragged);
    _views.PlaceView(*displacedTo, displaced);
    _views.MoveViewTo(dragged, to);
    _views.MoveViewTo(displaced, *displacedTo, DisplacedSeconds);
    return to;
}

} // namespace Client
