/*
 * Builds the states of the shop, its refresh question and its one-button message, and opens them
 * through the menu controller. Both ways into the shop share one helper, which collects the
 * managers and the active board anew at each opening. They differ in what happens to the popup
 * already on top.
 */
#include "client/shop/shop_openers.h"

#include "client/app/screen/fullscreen_loading.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/reward_animation_controller.h"
#include "client/board/popups/not_enough_openers.h"
#include "client/shop/iap_manager.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/rotating_offers.h"
#include "client/shop/popup/shop_popups.h"
#include "client/shop/popup/shop_warning_or_error_popup.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/rotating/rotating_offers.h"

namespace Client {

namespace {

// The offers manager is asked for its offers only when it has an instance; otherwise the state
// carries null. Without a player the board is None.
ShopPopupViewModel ShopState(ShopMenuContentBlock focus, bool openedFromTitleBar, bool forceOpenCoinsAndGems) {
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    return {
        .PurchaseManager = &IAPManager::PurchaseManager(),
        .FocusCurrencies = focus,
        .OffersManager = OffersManager::Instance() ? &OffersManager::Offers() : nullptr,
        .RotatingOffers = RotatingOfferController::Instance(),
        .RewardsAnimations = RewardAnimationController::Instance(),
        .LoadingIndicator = FullscreenLoading::Instance(),
        .MergeBoardId = player ? player->ActiveMergeBoardId : GameLogic::MergeBoardId::None,
        .OpenedFromTitleBar = openedFromTitleBar,
        .ForceOpenCoinsAndGems = forceOpenCoinsAndGems,
    };
}

} // namespace

void ShowShopRefreshMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                            std::function<void()> positiveAction) {
    // One cost serves the check, the not-enough popup and the button's label, so they cannot
    // disagree. Nothing is paid here: the action given by the caller travels in the popup's state,
    // and is dropped when the player cannot afford the cost.
    const auto [currency, cost] = GameLogic::RotatingOfferExtensions::ResetCost;
    if (!player.Wallet->CanAfford(currency, cost)) {
        return ShowNotEnoughSomethingPopupMenu(menus, currency, cost, CurrentPopup::HidesFirst);
    }

    GenericPopupMenuState state{
        .TitleText = LocMan::Get("Refresh_ShopItems_Title"),
        .DescriptionText = LocMan::Get("Refresh_ShopItems_Description"),
        .ButtonText = LocMan::GetCurrencyAmount(currency, cost),
        .PositiveAction = std::move(positiveAction),
    };
    menus.Open(MenuTags::genericPopupMenuTag, std::move(state), CurrentPopup::HidesFirst);
}

void ShowMergeGridShopPopupMenu(MenuController& menus, ShopMenuContentBlock focus, bool openedFromTitleBar,
                                bool forceOpenCoinsAndGems) {
    menus.Open(MenuTags::shopPopupMenuTag, ShopState(focus, openedFromTitleBar, forceOpenCoinsAndGems));
}

void PopMenuAndShowShop(MenuController& menus, ShopMenuContentBlock focus, bool forceOpenCoinsAndGems) {
    // The check lets this be called with no menu open, when it simply opens the shop.
    if (menus.HasMenuOpen()) menus.PopMenu();
    menus.Open(MenuTags::shopPopupMenuTag, ShopState(focus, /*openedFromTitleBar=*/false, forceOpenCoinsAndGems));
}

ShopMenuContentBlock ShopBlockSelling(GameLogic::Currencies currency) {
    using GameLogic::Currencies;
    switch (currency) {
        case Currencies::Coins: return ShopMenuContentBlock::Coins;
        case Currencies::Diamonds: return ShopMenuContentBlock::Diamonds;
        case Currencies::Energy: return ShopMenuContentBlock::Energy;
        // Experience, for example, has no section of its own and gives None.
        default: return ShopMenuContentBlock::None;
    }
}

void ShowShopWarningOrErrorPopupMenu(MenuController& menus, std::string title, std::string description,
                                     std::string buttonText) {
    // The state is filled by position, and all three members are strings: swapping two of them
    // would still compile and show the texts in the wrong labels.
    menus.Open(MenuTags::shopWarningOrErrorPopupMenuTag,
               ShopWarningOrErrorPopupMenuState{std::move(title), std::move(description), std::move(buttonText)},
               CurrentPopup::HidesFirst);
}

} // namespace Client
