/*
 * Registers the serialized members of the offer; the numbers skip 6, so a member's number does not
 * follow from its position.
 */
#include "logic/shop/offers/shop_offer_info.h"

#include "logic/shop/in_app_product_info.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(ShopOfferInfo, "GameLogic.Config",
    Member(1, OfferId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, InAppProduct),
    Member(5, Rewards),
    Member(7, Priority),
    Member(8, Single),
    Member(9, TitleLocId));

} // namespace GameLogic
