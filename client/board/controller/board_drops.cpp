// What becomes of a dropped item: it feeds a sink, is used on another, merges, moves, swaps, is stored or goes back.
#include "client/account/loc_man.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/time/timer.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/board/drag_actions.h"
#include "logic/actions/board/storage_actions.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;

namespace {

constexpr float DisplacedSeconds = 0.35f;

MainStateManager& Game() {
    return *MainStateManager::Instance();
}

/// The cell that the action reports; none when it fails.
template <class TAction>
std::optional<Coordinate> ExecuteForCell(MergeBoardId boardId, Coordinate from, Coordinate to) {
    const auto cells = MakeReturnList<Coordinate>();
    Game().ExecuteAction(TAction(boardId, from, to, cells));
    return cells->empty() ? std::nullopt : std::optional(cells->front());
}

} // namespace

void EngineBoardController::ResolveDrop() {
    const Drop drop = *_intents.FinishedDrag;
    auto [result, target] = ChooseDropOutcome(drop);

    if (drop.ConfirmableResult) {
        result = *drop.ConfirmableResult;
    } else if (const Shared<MergeItem> item = ItemAt(drop.From); item && item->IsConfirmableMergeResult(result)) {
        return EnableMergeConfirmation(result, drop.From, target);
    }

    _intents.FinishedDrag.reset();
    Coordinate cellToSelect = drop.From;
    if (drop.NearInventoryButton && CanMoveToInventory(drop.From)) {
        MoveToInventory(drop.From);
    } else {
        cellToSelect = PerformDrop(result, drop.From, target);
    }
    // The bar has shown the dragged item, so its buttons must not go on to act on an earlier selection.
    if (ItemAt(cellToSelect)) {
        SelectItemAt(cellToSelect);
    } else {
        DeselectItem();
    }
    ForceBoardItemsDrawOrderUpdate();
    _mergeHint.RestartWait();
}

EngineBoardController::DropOutcome EngineBoardController::ChooseDropOutcome(const Drop& drop) const {
    const MergeBoard& board = Board();
    if (board.WouldBeValidSinkAttempt(drop.From, drop.To)) return {MergeResult::SinkEats, drop.To};
    if (CheckConsumptionPossibility(drop.From, drop.To)) return {MergeResult::Consumed, drop.To};

    Coordinate target = drop.To;
    if (const Shared<MergeItem> item = ItemAt(drop.From); !item || item->AllowNearMatching()) {
        if (board.WouldBeValidSinkAttempt(drop.From, drop.Near)) return {MergeResult::SinkEats, drop.Near};
        if (CheckConsumptionPossibility(drop.From, drop.Near)) return {MergeResult::Consumed, drop.Near};
        if (!board.WouldBeValidMergeAttempt(drop.From, drop.To) &&
            board.WouldBeValidMergeAttempt(drop.From, drop.Near)) {
            target = drop.Near;
        }
    }
    return {board.GetMoveResult(drop.From, target), target};
}

// Also tells the player of the refusals that are worth knowing.
bool EngineBoardController::CheckConsumptionPossibility(Coordinate from, Coordinate to) const {
    ConsumptionContext context(Board(), Player());
    const IConsumptionCheckResult& check = Board().WouldBeValidConsumeAttempt(from, to, context);

    // A tool that is dropped on its own kind is meant to merge.
    const bool isWrongType =
        dynamic_cast<const TagsMismatchResult*>(&check) && Board().GetMoveResult(from, to) != MergeResult::MergeHappens;
    if (isWrongType || &check == &BoardIsFullResult || &check == &ItemIsMaxLevelResult) {
        MessagingController::Instance()->ShowAlertMessage(LocMan::GetErrorMessage(check.ErrorLocKey));
    }
    return check.Success;
}

// The drop stays recorded, and is resolved again in the frame after the answer.
void EngineBoardController::EnableMergeConfirmation(MergeResult result, Coordinate from, Coordinate to) {
    _intents.FinishedDrag->AwaitsConfirmation = true;
    _intents.FinishedDrag->ConfirmableResult = result;
    PromptMergeConfirmation(
        *MenuController::Instance(), result, ItemAt(from), ItemAt(to), [this] { OnMergeConfimationAccepted(); },
        [this] { OnMergeConfirmationCancelled(); });
}

void EngineBoardController::OnMergeConfimationAccepted() {
    if (IsWaitingForMergeConfirmation()) _intents.FinishedDrag->AwaitsConfirmation = false;
}

void EngineBoardController::OnMergeConfirmationCancelled() {
    if (!IsWaitingForMergeConfirmation()) return;

    _intents.FinishedDrag->AwaitsConfirmation = false;
    _intents.FinishedDrag->ConfirmableResult = MergeResult::Nothing;
}

bool EngineBoardController::CanMoveToInventory(Coordinate cell) const {
    const Shared<MergeItem> item = ItemAt(cell);
    const Ptr<BoardInventory> inventory = Player().GetInventory(_boardId);
    return item && inventory && !inventory->IsFull() && IsInventoryInReach() &&
           CanBeAddedToInventory(item.Get(), Timer::StrictLogicTime());
}

void EngineBoardController::MoveToInventory(Coordinate cell) {
    Log("Moving to inventory");
    Game().ExecuteAction(TryMasterFunctionsMoveItemFromBoardToInventory(_boardId, cell));
    NavigationController::Instance()->ShowItemAddedIntoInventoryEffect();
    RemoveView(cell);
}

Coordinate EngineBoardController::PerformDrop(MergeResult result, Coordinate from, Coordinate to) {
    // The view goes back to its cell unless the outcome sends it elsewhere, which also covers an action that fails.
    MoveViewTo(ViewAt(from), from);

    switch (result) {
        case MergeResult::Nothing: Log("Doing nothing"); return from;
        case MergeResult::InvalidPosition: Log("Doing invalid"); return from;
        case MergeResult::Move: Log("Doing a move"); return PerformMove(from, to);
        case MergeResult::Swap: Log("Doing a swap"); return PerformSwap(from, to);
        case MergeResult::MergeHappens:
            Log("Doing a merge");
            Game().ExecuteAction(TryMergeBoardMerge(_boardId, from, to, _unprocessedActs));
            return to;
        case MergeResult::SinkEats:
            Log("Doing a sink");
            Game().ExecuteAction(TryMergeBoardSink(_boardId, from, to, _unprocessedActs));
            return to;
        case MergeResult::Consumed:
            Log("Doing a consumption");
            Game().ExecuteAction(TryMergeBoardConsumeIn(_boardId, from, to, _unprocessedActs));
            return from;
    }
    return from;
}

Coordinate EngineBoardController::PerformMove(Coordinate from, Coordinate to) {
    const std::optional<Coordinate> landing = ExecuteForCell<TryMergeBoardMove>(_boardId, from, to);
    if (!landing) return from;

    BoardItemHandler* view = std::exchange(_slots[from], nullptr);
    PlaceView(*landing, view);
    MoveViewTo(view, *landing);
    return *landing;
}

Coordinate EngineBoardController::PerformSwap(Coordinate from, Coordinate to) {
    const std::optional<Coordinate> displacedTo = ExecuteForCell<TryMergeBoardSwap>(_boardId, from, to);
    if (!displacedTo) return from;

    BoardItemHandler* dragged = std::exchange(_slots[from], nullptr);
    BoardItemHandler* displaced = std::exchange(_slots[to], nullptr);
    PlaceView(to, dragged);
    PlaceView(*displacedTo, displaced);
    MoveViewTo(dragged, to);
    MoveViewTo(displaced, *displacedTo, DisplacedSeconds);
    return to;
}

} // namespace Client
