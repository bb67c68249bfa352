/*
 * Adds the shop's offer actions and stock actions to the type list it is given, so that one call
 * registers both groups.
 */
#include "logic/actions/shop/shop_action_types.h"

#include "logic/actions/shop/offer_actions.h"
#include "logic/actions/shop/stock_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterShopActionTypes(TypeList& types) {
    types.Add<PlayerOfferImpressionDiscovered, PlayerPreparePurchaseSoftCurrencyVantOffer>();
    types.Add<TryRollShopItems, ForceResetRotatingOffer, SetShopOfferLastOpened>();
}

} // namespace GameLogic
