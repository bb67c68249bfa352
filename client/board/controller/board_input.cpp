// What presses and drags tell the controller. Nothing here executes an action.
#include "client/app/session/vantor_client.h"
#include "client/board/controller/draggable.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/items/board_item_handler.h"
#include "client/board/popups/supply_openers.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/tween/tween.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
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

/// What letting go over one cell could do.
struct Prospects {
    bool Merge = false;
    bool Sink = false;
    bool Consume = false;
};

Prospects ProspectsOf(const MergeItem& dragged, Ptr<const MergeItem> target, IConsumptionContext& context) {
    if (!target || target == &dragged) return {};
    if (target->IsItemInBox() || target->IsInsideBubble() || dragged.IsInsideBubble()) return {};

    return {
        .Merge = target->CanBeMergedWithItem(dragged),
        .Sink = target->IsSink() && target->DoesTakeInItem(dragged.ItemType()),
        .Consume = dragged.IsConsumable() && dragged.DoesConsumeWorkWithItem(*target, context).Success,
    };
}

bool CanPayForActivation(const PlayerModel& player) {
    return player.Wallet->HasEnoughEnergy(player.Config().SharedGlobals->DefaultActivationCost) ||
           PlayerExtensions::HasInfiniteEnergy(player);
}

} // namespace

void EngineBoardController::SelectionAttempt(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    if (item && !item->IsItemInBox()) _intents.Selection = cell;
}

void EngineBoardController::ActionAttempt(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    if (!item || item->IsItemInBox()) return;

    ProcessClickActionType action = ChooseClickAction(*item, cell);
    if (action == ProcessClickActionType::Activation && !CanPayForActivation(Player())) {
        ShowBuyEnergyPopupMenu(*MenuController::Instance());
        action = ProcessClickActionType::Nothing;
    }
    _intents.Click = Tap{cell, action};
}

// The first tap on an item only selects it.
ProcessClickActionType EngineBoardController::ChooseClickAction(const MergeItem& item, Coordinate cell) const {
    using enum ProcessClickActionType;
    if (item.IsInsideBubble()) return Bubble;
    if (cell != _selectedCoordinate) return Nothing;

    if (item.IsChest()) return Chest;
    if (item.IsCollectable()) return Collectable;
    if (item.IsPortal()) return UsePortal;
    return item.SupportsActivation() ? Activation : Nothing;
}

bool EngineBoardController::IsItemUsingDragSafeArea(Coordinate cell) const {
    const Shared<MergeItem> item = ItemAt(cell);
    return item && item->IsDragSafeAreaEnabled();
}

bool EngineBoardController::DraggingStarts(Coordinate cell) {
    if (!_readyForUpdates || _draggedItem || _intents.FinishedDrag) return false;
    const Shared<MergeItem> item = ItemAt(cell);
    if (!item || !ViewAt(cell)) return false;

    _draggedItem = ViewAt(cell);
    KillTweens(_draggedItem->Object());
    HideSelectionIndicator();
    SetSelectionText(item, cell);
    return true;
}

void EngineBoardController::MergeOrMoveAttempt(Coordinate from, Coordinate to, Coordinate near,
                                               bool isNearInventoryButton) {
    _intents.FinishedDrag = Drop{.From = from, .To = to, .Near = near, .NearInventoryButton = isNearInventoryButton};
    HideTargetIndicators();
    _draggedItem = nullptr;
    for (BoardItemHandler* view : _slots) {
        if (view) view->DragEnded();
    }
}

void EngineBoardController::CancelDrag() {
    if (_draggedItem) RequireComponent<Draggable>(_draggedItem)->EndDrag(std::nullopt);
}

void EngineBoardController::ShowPossibleItemsCanBeMergedOrSunkOrConsumableIndicator(Coordinate start,
                                                                                    Coordinate current,
                                                                                    Coordinate near) {
    const Shared<MergeItem> dragged = ItemAt(start);
    if (!dragged) return HideTargetIndicators();

    ConsumptionContext context(Board(), Player());
    const Prospects here = ProspectsOf(*dragged, ItemAt(current).Get(), context);
    const Prospects nearby =
        dragged->AllowNearMatching() ? ProspectsOf(*dragged, ItemAt(near).Get(), context) : Prospects();
    // A tool that only lacks room is still shown its target, and the drop then tells why nothing happened.
    const bool lacksOnlyRoom = &Board().WouldBeValidConsumeAttempt(start, current, context) == &BoardIsFullResult;

    const bool nearCellCounts = !here.Merge && !here.Sink && !here.Consume;
    const auto point = [&](TargetIndicator& indicator, bool worksHere, bool worksNearby) {
        if (worksHere) return indicator.ShowAt(GetUISlotPosition(current));
        if (worksNearby && nearCellCounts) return indicator.ShowAt(GetUISlotPosition(near));
        indicator.Hide();
    };
    point(*_canBeMergedIndicator, here.Merge, nearby.Merge);
    point(*_canBeSinkedIndicator, here.Sink, nearby.Sink);
    point(*_canBeConsumedIndicator, here.Consume || lacksOnlyRoom, nearby.Consume);
}

void EngineBoardController::HideTargetIndicators() {
    _canBeMergedIndicator->Hide();
    _canBeSinkedIndicator->Hide();
    _canBeConsumedIndicator->Hide();
}

void EngineBoardController::ShowPossibleItemCanBeMovedToInventoryHighlight(bool shouldShow) {
    if (!IsInventoryInReach() || shouldShow == _nearInventoryEffectShowing) return;

    _nearInventoryEffectShowing = shouldShow;
    if (shouldShow) {
        NavigationController::Instance()->StartInventoryButtonEffect();
    } else {
        NavigationController::Instance()->StopInventoryButtonEffect();
    }
}

bool EngineBoardController::IsInventoryInReach() const {
    return VantorClient::PlayerModel() && ProgressState::IsInventoryAvailable(Player()) && !IsEventBoard();
}

} // namespace Client
