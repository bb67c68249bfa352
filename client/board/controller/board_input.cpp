/*
 * Turns touches and button presses into recorded wishes, after checking them against the board as
 * it is now. Taps, sales, speed-ups and pocket moves go to BoardIntents, and a finished drag goes
 * to BoardDrops; both are worked off later, so they must check the item again. A drag starts with
 * DraggingStarts, which registers the view in BoardViews, and ends with MergeOrMoveAttempt, which
 * releases it. Deselecting and the display around a drag take effect at once.
 */
#include "client/board/controller/board_input.h"

#include <algorithm>

#include "client/app/session/vantor_client.h"
#include "client/board/controller/board_drops.h"
#include "client/board/controller/board_intents.h"
#include "client/board/controller/board_selection.h"
#include "client/board/controller/board_views.h"
#include "client/board/controller/draggable.h"
#include "client/board/controller/shown_board.h"
#include "client/board/controller/target_indicator.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/tween/tween.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/drop_resolution.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

// Compares with the default cost from the config, not with anything of the tapped item. Infinite
// energy passes even with an empty wallet.
bool CanPayForActivation(const PlayerModel& player) {
    return player.Wallet->HasEnoughEnergy(player.Config().SharedGlobals->DefaultActivationCost) ||
           PlayerExtensions::HasInfiniteEnergy(player);
}

} // namespace

BoardInput::BoardInput(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardIntents& intents,
                       BoardDrops& drops, Indicators indicators)
    : _shown(shown), _views(views), _selection(selection), _intents(intents), _drops(drops), _indicators(indicators) {}

void BoardInput::SelectionAttempt(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    if (item && !item->IsItemInBox()) _intents.RecordSelection(cell);
}

void BoardInput::DeselectionAttempt(Coordinate cell) {
    // With nothing selected this leaves the bar alone. That is the state after a sale, which
    // deselects before it offers the undo.
    if (_selection.SelectedCoordinate() == Coordinate::Invalid || _shown.ItemAt(cell)) return;
    _selection.DeselectItem();
}

void BoardInput::ActionAttempt(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    if (!item || item->IsItemInBox()) return;

    // The choice depends on the selection as it stands. A selection recorded by the same touch is
    // not applied until the intents are processed, so it cannot turn a first tap into an
    // activation.
    ProcessClickActionType action = ChooseClickAction(*item, cell);
    if (action == ProcessClickActionType::Activation && !CanPayForActivation(ShownBoard::Player())) {
        ShowBuyEnergyPopupMenu(*MenuController::Instance());
        // The click is still recorded, as Nothing, because processing it also selects the item.
        action = ProcessClickActionType::Nothing;
    }
    _intents.RecordClick(cell, action);
}

// The first tap on an item only selects it.
ProcessClickActionType BoardInput::ChooseClickAction(const MergeItem& item, Coordinate cell) const {
    using enum ProcessClickActionType;
    // Tested before the selection, so a bubble answers to the first tap too. The tests after it
    // are in order of precedence: an item that is both a chest and activatable is treated as a
    // chest.
    if (item.Bubble().IsInsideBubble()) return Bubble;
    if (cell != _selection.SelectedCoordinate()) return Nothing;

    if (item.Chest().IsChest()) return Chest;
    if (item.IsCollectable()) return Collectable;
    if (item.IsPortal()) return UsePortal;
    return item.Activation().SupportsActivation() ? Activation : Nothing;
}

bool BoardInput::IsItemUsingDragSafeArea(Coordinate cell) const {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    return item && item->Consumable().IsDragSafeAreaEnabled();
}

bool BoardInput::DraggingStarts(Coordinate cell) {
    // One item is in play at a time. If a drag could start while a drop was unresolved or awaiting
    // its confirmation, its end would replace that drop in Record, and the first view would never
    // be sent back to its cell.
    if (!_shown.ReadyForUpdates || _views.DraggedItem() || _drops.HasPendingDrop()) return false;
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    BoardItemHandler* view = _views.ViewAt(cell);
    if (!item || !view) return false;

    _views.SetDraggedItem(view);
    // A view may still be flying to its cell, and that tween would go on moving it against the
    // finger.
    KillTweens(view->Object());
    _selection.HideSelectionIndicator();
    // Only the bar changes to the dragged item here; the selection follows when the drop is
    // resolved.
    _selection.SetSelectionText(item, cell);
    return true;
}

void BoardInput::MergeOrMoveAttempt(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton) {
    _drops.Record(from, to, near, isNearInventoryButton);
    HideTargetIndicators();
    _views.SetDraggedItem(nullptr);
    // Every view is told, not just the dragged one. Cells without an item have a null view.
    for (BoardItemHandler* view : _views.AllViews()) {
        if (view) view->DragEnded();
    }
}

void BoardInput::ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(Coordinate start, Coordinate current,
                                                                         Coordinate near) {
    const Shared<MergeItem> dragged = _shown.ItemAt(start);
    if (!dragged) return HideTargetIndicators();

    MergeBoard& board = *_shown.CurrentBoard();
    ConsumptionContext context(board, ShownBoard::Player());
    const DragMarks marks = MarksOfDrag(board, start, current, near, context);
    // Each of the three indicators is either placed or hidden on every call, so none stays behind
    // on a cell the drag has left.
    const auto point = [&](TargetIndicator& indicator, const std::optional<Coordinate>& cell) {
        if (cell) return indicator.ShowAt(_views.GetUISlotPosition(*cell));
        indicator.Hide();
    };
    point(*_indicators.CanBeMerged, marks.Merge);
    point(*_indicators.CanBeSunk, marks.Sink);
    point(*_indicators.CanBeConsumed, marks.Tool);
}

void BoardInput::HideTargetIndicators() {
    _indicators.CanBeMerged->Hide();
    _indicators.CanBeSunk->Hide();
    _indicators.CanBeConsumed->Hide();
}

void BoardInput::ParkTargetIndicators() {
    for (TargetIndicator* indicator : {_indicators.CanBeMerged, _indicators.CanBeSunk, _indicators.CanBeConsumed}) {
        SetLocalPosition(indicator, VisualBoardConstants::HideLocation);
    }
}

void BoardInput::ShowPossibleItemCanBeMovedToInventoryHighlight(bool shouldShow) {
    // Only a change gets past this line, so the effect of the button is started once and stopped
    // once however often the drag reports the same state.
    if (!_shown.IsInventoryInReach() || shouldShow == _nearInventoryEffectShowing) return;

    _nearInventoryEffectShowing = shouldShow;
    if (shouldShow) {
        Hud::Instance()->StartInventoryButtonEffect();
    } else {
        Hud::Instance()->StopInventoryButtonEffect();
    }
}

void BoardInput::SellAttempt(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    if (!item || !item->CanBeSold(ShownBoard::Player().Config())) return;

    // The item may turn into another while the player is being asked.
    const auto sell = [this, cell, item] {
        // Compares the objects and not their types: if another item of the same type has come to
        // the cell meanwhile, it is not sold in place of the one the player was asked about.
        if (_shown.ItemAt(cell).Get() == item.Get()) _intents.RecordSale(cell);
    };
    const auto& needConfirmation =
        ShownBoard::Player().Config().SharedGlobals->ItemsRequiringSellConfirmation.OrEmpty();
    // Only listed types are asked about. The others run the same function at once, so both ways
    // end in the same recorded sale.
    if (std::ranges::count(needConfirmation, item->ItemType()) > 0) {
        PromptSellConfirmation(*MenuController::Instance(), item, sell);
    } else {
        sell();
    }
}

void BoardInput::SpeedUpAttempt(Coordinate cell) {
    const Shared<MergeItem> item = _shown.ItemAt(cell);
    if (item && item->CanBeSpedUp()) _intents.RecordSpeedUp(cell);
}

std::pair<bool, Coordinate> BoardInput::TryToMoveItemFromPocketToBoard(Vector2 buttonPos) {
    const Ptr<MergeBoard> board = _shown.CurrentBoard();
    const Coordinate cell = board ? board->FindFirstEmptySlot() : Coordinate::Invalid;
    // Covers both a missing board and one without an empty cell. Nothing is recorded then, and the
    // item stays in the pocket.
    if (cell.IsInvalid()) return {false, cell};

    // The cell is only noted, not reserved. The item moves when the intents are processed, and its
    // view starts from the button position stored next.
    _intents.RecordPocketEmptying(cell);
    _views.SetPocketButtonPosition(buttonPos);
    return {true, cell};
}

} // namespace Client
