// The selected item, what the item bar shows of it, and the buttons that act on it.
#include <algorithm>

#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/popups/confirmation_openers.h"
#include "client/story/director.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/actions/board/item_actions.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void EngineBoardController::SelectItemAt(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    if (!item) return;

    _selectedCoordinate = cell;
    _selectedItem = item->ItemType();
    ShowSelectionIndicator(cell);
    SetSelectionText(item, cell);
    Director::NotifyAboutChange();
}

void EngineBoardController::DeselectItem() {
    HideSelectionIndicator();
    if (_itemInfoArea) _itemInfoArea->DeselectItem();
    _selectedItem = ItemType::None;
    _selectedCoordinate = Coordinate::Invalid;
}

void EngineBoardController::FollowSelection() {
    if (_selectedItem == ItemType::None) return;

    const Shared<MergeItem> item = ItemAt(_selectedCoordinate);
    if (!item || item->ItemType() == ItemType::None) {
        DeselectItem();
    } else if (item->ItemType() != _selectedItem) {
        SelectItemAt(_selectedCoordinate);
    }
}

void EngineBoardController::ShowSelectionIndicator(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    SetLocalPosition(_selectionIndicator, GetUISlotPosition(cell));
    RequireComponent<AnimationRunner>(_selectionIndicator)
        ->HandleManualEvent(item && item->SupportsMerge() ? "CanMergeAppear" : "CanNotMergeAppear");
}

void EngineBoardController::HideSelectionIndicator() {
    SetLocalPosition(_selectionIndicator, HideLocation);
}

void EngineBoardController::SetSelectionText(const Shared<MergeItem>& item, Coordinate cell) {
    if (!_itemInfoArea) return;

    const auto openBubble = [this, cell] {
        StaticActionExecutor::Instance().ExecuteAction(ProcessBubbleClick(_boardId, cell, _unprocessedActs));
    };
    const auto unlock = [this, cell] {
        StaticActionExecutor::Instance().ExecuteAction(ProcessUnlockItem(_boardId, cell, _unprocessedActs));
    };
    const ItemDefinition* definition = &item->Definition();
    ItemInfoArea& bar = *_itemInfoArea;

    if (item->IsPortal()) return bar.SetActionState(item, [item] { TravelThrough(*item); });
    if (IsGarageCleanupEventProducer(definition)) return bar.SetGarageCleanupEventProducerState(item, {});
    if (item->IsInsideBubble()) return bar.SetBubbleItemState(item, openBubble);
    if (item->IsItemLocked()) return bar.SetPartiallyVisibleState(item, unlock);
    if (item->IsChest())
        return bar.SetChestState(_boardId, cell, item, !Board().IsOpeningChest(Timer::StrictLogicTime()));
    if (IsBoosterThatIsActive(definition)) return bar.SetActiveBoosterState(item);
    if (IsBoosterThatIsNotActive(definition)) return bar.SetInactiveBoosterState(item);
    if (IsInfiniteEnergyItem(definition)) return bar.SetInfiniteEnergyState(item);
    if (IsChargeSupportingItem(definition)) return bar.SetChargeState(item);
    if (IsTimeStorageItem(definition)) return bar.SetTimeStorageState(item);
    bar.ShowStandardSpawnerOrActivationItemInfo(item);
}

void EngineBoardController::SellAttempt(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    if (!item || !item->CanBeSold(Player().Config())) return;

    // The item may turn into another while the player is being asked.
    const auto sell = [this, cell, item] {
        if (ItemAt(cell).Get() == item.Get()) _intents.Sale = cell;
    };
    const auto& needConfirmation = Player().Config().SharedGlobals->ItemsRequiringSellConfirmation.OrEmpty();
    if (std::ranges::count(needConfirmation, item->ItemType()) > 0) {
        PromptSellConfirmation(*MenuController::Instance(), item, sell);
    } else {
        sell();
    }
}

void EngineBoardController::UndoSell() {
    if (!CurrentBoard() || !Player().ProgressState->CanUndoSell()) return;

    const UndoableSale sale = Player().ProgressState->GetUndoSellItem();
    const auto [currency, price] = Board().SellPrice(*sale.Item, Player().Config());
    if (!Player().Wallet->CanAfford(currency, price)) return;

    const std::size_t actsBefore = _unprocessedActs->size();
    MainStateManager::Instance()->ExecuteAction(TryMasterFunctionsUndoSellItem(_boardId, _unprocessedActs));
    if (_unprocessedActs->size() == actsBefore) return;

    SelectItemAt(sale.Cell);
    ClearUndoSellState();
}

void EngineBoardController::ClearUndoSellState() {
    if (Player().ProgressState->CanUndoSell())
        MainStateManager::Instance()->ExecuteAction(ProgressStateClearUndoSellItem());
}

void EngineBoardController::SpeedUpAttempt(Coordinate cell) {
    const Shared<MergeItem> item = ItemAt(cell);
    if (item && item->CanBeSpedUp()) _intents.SpeedUp = cell;
}

std::pair<bool, Coordinate> EngineBoardController::TryToMoveItemFromPocketToBoard(Vector2 buttonPos) {
    const Coordinate cell = CurrentBoard() ? Board().FindFirstEmptySlot() : Coordinate::Invalid;
    if (cell.IsInvalid()) return {false, cell};

    _intents.PocketEmptying = cell;
    _pocketButtonPosition = WorldToLocal(_itemCanvas, buttonPos);
    return {true, cell};
}

} // namespace Client
