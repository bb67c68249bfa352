/*
 * Ties each of the shop's menu tags to a popup name, purchase rewards going to the seasonal
 * event's claim popup.
 */
#include "client/shop/popup/shop_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterShopPopups(PopupList& popups) {
    popups.Add(MenuTags::shopPopupMenuTag, "shop_popup");
    popups.Add(MenuTags::shopWarningOrErrorPopupMenuTag, "shop_warning_or_error_popup");
    popups.Add(MenuTags::purchaseRewardsPopupTag, "seasonal_event_reward_claim_popup");
}

} // namespace Client
