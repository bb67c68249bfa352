/*
 * Adds the concrete types of the offer feature to the caller's list: config items, conditions, the
 * state of offers and groups, purchase content and the two player operations. The abstract state
 * bases and the sheet rows are not added.
 */
#include "sdk/features/offers/offer_types.h"

#include "sdk/features/offers/offer_actions.h"
#include "sdk/features/offers/offer_precursor_conditions.h"
#include "sdk/features/offers/offer_purchase_content.h"
#include "sdk/features/offers/player_offer_groups.h"

namespace Vantor {

void RegisterOfferTypes(TypeList& types) {
    types.Add<DefaultVantOfferInfo, DefaultVantOfferGroupInfo>();
    types.Add<VantOfferPrecursorCondition, VantOfferGroupPrecursorCondition>();
    types.Add<DefaultVantOfferPerGroupState, DefaultVantOfferPerPlayerState>();
    types.Add<DefaultVantOfferGroupModel, DefaultPlayerVantOfferGroupsModel>();
    types.Add<VantOfferGroupOfferDynamicPurchaseContent, PlayerRefreshVantOffers, PlayerPreparePurchaseVantOffer>();
}

} // namespace Vantor
