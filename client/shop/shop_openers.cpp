#include "client/shop/shop_openers.h"

#include "client/board/popups/not_enough_openers.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/rotating/rotating_offers.h"

namespace Client {

void ShowShopRefreshMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                            std::function<void()> positiveAction) {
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

} // namespace Client
