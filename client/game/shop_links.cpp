// What the shop asks of the events, answered from their folder.
#include "client/shop/shop_links.h"

#include "client/events/seasonal/seasonal_openers.h"
#include "client/shop/popup/shop_popups.h"
#include "client/ui/popups/menu_controller.h"

namespace Client::EventsFromShop {

void OpenPurchaseRewardsPopup(MenuController& menus, GameLogic::RewardList rewards) {
    // For no event, its button only closes it: the goods were granted with the purchase.
    menus.Open(MenuTags::purchaseRewardsPopupTag, SeasonalEventRewardClaimMenuState{.Rewards = std::move(rewards)});
}

} // namespace Client::EventsFromShop
