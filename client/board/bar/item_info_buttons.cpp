/*
 * Turns taps on the item bar's buttons into purchases, logic actions or calls on the board
 * controller, depending on the selected item. The main button branches by the item's state:
 * bubbles and locked items go through BuyCurrentItem, chests through ChestButtonClicked, and the
 * rest to the controller. CheckAffordable compares a price with the wallet and opens a popup when
 * the wallet falls short. After a purchase or a chest action the bar is redrawn from the item's
 * new state. The callbacks and the chest's board id and coordinate must therefore be set by the
 * matching state method before a tap arrives.
 */
#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/time/timer.h"
#include "client/board/bar/item_info_area.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/board/popups/item_info_openers.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/ui/links/surroundings.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "engine/frame/frame_clock.h"
#include "logic/actions/board/tap_actions.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

namespace {

/// Tells a player who cannot pay how much is missing.
bool CheckAffordable(const Wallet& wallet, MergeItem::Price cost) {
    const Affordability result = wallet.CanAfford(cost.first, cost.second);
    if (!result) {
        ShowNotEnoughSomethingPopupMenu(*MenuController::Instance(), cost.first, result.Missing,
                                        CurrentPopup::StaysVisible);
    }
    return result.CanAfford;
}

} // namespace

void ItemInfoArea::ActionButtonClicked() {
    if (!_currentItem) return;

    const MergeItem& item = *_currentItem;
    // The order of these tests matters, since one item can match several: a chest that is still in
    // a bubble or locked is bought first, and only a later tap treats it as a chest.
    if (item.Bubble().IsInsideBubble())
        return BuyCurrentItem(item.Bubble().GetBubbleOpenCost(), _bubbleItemPositiveCallback);
    if (item.IsItemLocked()) return BuyCurrentItem(item.GetUnlockValue(), _unlockItemPositiveCallback);
    if (item.Chest().IsChest()) return ChestButtonClicked();

    EngineBoardController& controller = *EngineBoardController::Instance();
    if (IsBoosterThatIsActive(&item.Definition())) return controller.TriggerSelectedItemAction();
    if (item.CanBeSold(Player().Config())) controller.SellSelectedItem();
}

void ItemInfoArea::BuyCurrentItem(MergeItem::Price cost, Callback purchase) {
    if (!CheckAffordable(*Player().Wallet, cost)) return;

    // The purchase may change the selection.
    const Item item = _currentItem;
    // Asked before the purchase, because a successful one may take the item out of its bubble.
    if (item->Bubble().IsInsideBubble()) AudioExtensions::Click(SharedAudioPlayer());
    if (purchase) purchase();
    // If it is still in its bubble or locked, the item was not obtained, so the bar keeps its
    // present offer.
    if (item->Bubble().IsInsideBubble() || item->IsItemLocked()) return;
    if (!item->Chest().IsChest()) return ShowStandardSpawnerOrActivationItemInfo(item);

    const EngineBoardController& controller = *EngineBoardController::Instance();
    const MergeBoard& board = *controller.CurrentBoard();
    SetChestState(board.GetBoardIdentifier(), controller.SelectedCoordinate(), item,
                  !board.IsOpeningChest(Timer::StrictLogicTime()));
}

void ItemInfoArea::ChestButtonClicked() {
    // A tap has a meaning in two chest states: Opening pays to finish, Default starts the opening.
    // In the others it does nothing.
    if (_chestState == ChestOpeningState::Opening) return FastOpenChest();
    if (_chestState != ChestOpeningState::Default) return;

    StaticActionExecutor::Instance().ExecuteAction(TryToStartChestOpen(_boardId, _currentItemCoordinate));
    // The flag matters only if the start did not take effect; the chest then stays in the Default
    // state and can be tapped again.
    UpdateChestState(/*canOpenChest=*/true);
    Surroundings::NotifyDirector();
}

void ItemInfoArea::FastOpenChest() {
    const auto results = MakeReturnList<CurrencyUsageResult>();
    StaticActionExecutor::Instance().ExecuteAction(TryToFastOpenChest(_boardId, _currentItemCoordinate, results));
    // An empty list means that the action reported no payment result, so the bar is left as it is.
    if (results->empty()) return;

    switch (results->front()) {
        case CurrencyUsageResult::UsageOk: return UpdateChestState(/*canOpenChest=*/true);
        case CurrencyUsageResult::CannotUseNegativeAmount:
            return GenericAnalyticsExtensions::HaveNotEnoughCurrency(Analytics(), "Open Chest");
        case CurrencyUsageResult::NotEnough:
            // Called for its popup alone; the action has already refused the payment, so the
            // result is not needed.
            CheckAffordable(*Player().Wallet, _currentItem->Chest().GetFastOpenCost(Timer::StrictLogicTime()));
    }
}

void ItemInfoArea::SpeedUpButtonClicked() {
    if (!_currentItem || !_currentItem->CanBeSpedUp()) return;

    if (CheckAffordable(*Player().Wallet, SpeedUpCost())) EngineBoardController::Instance()->SpeedUpSelectedItem();
}

void ItemInfoArea::UndoButtonClicked() {
    // The undo comes up where "Sell" was: the second tap of a double tap on "Sell" is no wish to take the sale back.
    if (Engine::Time::RealNow() - _undoShownAt < UndoTapHoldSeconds) return;

    EngineBoardController::Instance()->UndoSell();
}

void ItemInfoArea::GenericActionButtonClicked() {
    // Copied, since leaving the board clears it.
    const Callback action = _genericActionItemPositiveCallback;
    if (!action) return;

    action();
    AudioExtensions::Click(SharedAudioPlayer());
}

void ItemInfoArea::InfoButtonClicked() {
    if (!_currentItem) return;

    const ItemDefinition& definition = _currentItem->Definition();
    const auto chain = definition.MergeChain();
    if (!chain) return CLog::Warning("No merge chain found for item <color=white>{0}</color>", definition.ConfigKey);

    AudioExtensions::Click(SharedAudioPlayer());
    ShowItemInfoPopupMenu(*MenuController::Instance(), chain, definition, CurrentPopup::StaysVisible);
}

} // namespace Client
