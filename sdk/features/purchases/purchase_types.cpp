/*
 * Adds the purchase types to the list that the caller passes in: the product info, the stored
 * purchase and its reward types, the transaction record for the server, and the player actions for
 * purchases and subscriptions.
 */
#include "sdk/features/purchases/purchase_types.h"

#include "sdk/features/purchases/finish_purchase_actions.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/features/purchases/in_app_purchase_validation.h"
#include "sdk/features/purchases/player_in_app_purchased.h"
#include "sdk/features/purchases/prepare_purchase_actions.h"
#include "sdk/features/purchases/subscription_actions.h"
#include "sdk/serialization/type_list.h"

namespace Vantor {

void RegisterPurchaseTypes(TypeList& types) {
    types.Add<DefaultInAppProductInfo, InAppPurchaseEvent, ResolvedPurchaseVantRewards, RewardContextBase>();
    types.Add<InAppPurchaseTransactionInfo>();
    // These actions cover a purchase from its preparation and confirmation through the report to
    // validation and claim; a new action of that kind belongs here too.
    types.Add<PlayerPreparePurchaseContext, PlayerConfirmPendingDynamicPurchaseContent,
              PlayerConfirmPendingNonDynamicPurchaseAnalyticsContext, PlayerInAppPurchaseClientRefused,
              PlayerInAppPurchased, PlayerInAppPurchaseValidated, PlayerClaimPendingInAppPurchase,
              PlayerClearPendingDuplicateInAppPurchase>();
    types.Add<PlayerUpdateSubscriptionInstanceState, PlayerSetSubscriptionInstanceDisablementDueToReuse,
              PlayerDebugRemoveSubscription>();
}

} // namespace Vantor
