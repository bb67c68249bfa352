/*
 * Walks the offers of the given groups and executes one action for each whose impression the
 * player's store status does not yet hold. The player model is only read here; the action carries
 * what is to be recorded.
 */
#include "client/shop/offers/offer_impressions.h"

#include "client/app/session/static_action_executor.h"
#include "logic/actions/shop/offer_actions.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/store_status.h"

namespace Client::GenericAnalyticsExtensions {

using namespace GameLogic;

void OffersImpressionsToDPL2(const PlayerModel& player, const ActiveOfferGroups& groups, bool shownAutomatically) {
    for (const ActiveOfferGroupPtr& group : groups) {
        const QuilloryOfferGroupInfo& info = group->Group();
        for (const ActiveOfferPtr& offer : group->Offers()) {
            const VantOfferId offerId = offer->Info().OfferId;
            const int32_t activations = player.VantOfferGroups->GetOfferNumActivatedByPlayer(offerId);
            // The activation count is part of the key: an offer recorded at count 2 is skipped
            // while the count stays 2 and reported again at 3.
            if (player.StoreStatus->HasDiscoveredOfferImpression({offerId, info.GroupId, activations})) continue;

            // Stays null for an offer without an in-app product.
            Nullable<std::string> platformId;
            if (const auto* product = offer->Info().InAppProduct.MaybeRef()) {
                platformId = static_cast<const InAppProductInfo&>(*product).AnalyticsId();
            }
            StaticActionExecutor::Instance().ExecuteAction(PlayerOfferImpressionDiscovered(
                offerId, info.GroupId, platformId, group->Placement(), shownAutomatically, 0));
        }
    }
}

} // namespace Client::GenericAnalyticsExtensions
