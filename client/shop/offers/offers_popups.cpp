#include "client/shop/offers/offers_popups.h"

#include "client/ui/popups/popup_list.h"

namespace Client {

void RegisterOffersPopups(PopupList& popups) {
    // Each offer group's popup is made from its own template when it is first opened.
    popups.Add(MenuTags::shopOffersPopupMenuTag, "shop_offers_popup");
    popups.Add(MenuTags::shopOfferGroupsPopupMenuTag, "shop_offer_groups_popup");
}

} // namespace Client
