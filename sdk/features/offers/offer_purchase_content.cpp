/*
 * Links a purchase to an offer in a group: it holds both ids and the rewards, and once the
 * purchase is made it looks the ids up in the player's config and passes the purchase on to the
 * player's offer groups, which count it.
 */
#include "sdk/features/offers/offer_purchase_content.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/exceptions.h"
#include "sdk/features/offers/player_offer_groups.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

VANT_CLASS(VantOfferGroupOfferDynamicPurchaseContent, "Vantor.Core.Offers",
    Base(DynamicPurchaseContent), TypeCode(100),
    Member(1, GroupId),
    Member(2, OfferId),
    Member(3, Rewards));

VantOfferGroupOfferDynamicPurchaseContent::VantOfferGroupOfferDynamicPurchaseContent(VantOfferGroupId groupId,
                                                                                     VantOfferId offerId,
                                                                                     RewardList rewards)
    : GroupId(groupId), OfferId(offerId), Rewards(std::move(rewards)) {
    // The checks read the members, since the parameter rewards has been moved from by now.
    if (!GroupId) throw ArgumentNullException("groupId");
    if (!OfferId) throw ArgumentNullException("offerId");
    if (!Rewards) throw ArgumentNullException("rewards");
}

void VantOfferGroupOfferDynamicPurchaseContent::OnPurchased(IPlayerModelBase& player) const {
    const VantOfferGroupInfoBase* group = player.GameConfig->TryGetVantOfferGroup(GroupId);
    // An id without config ends in a warning, not an exception: nothing is counted and no group
    // changes, while PurchaseRewards still returns the stored rewards.
    if (!group) return player.Log.Warning("Offer {OfferId} purchased, but {GroupId} has no config", OfferId, GroupId);

    const VantOfferInfoBase* offer = player.GameConfig->TryGetVantOffer(OfferId);
    if (!offer)
        return player.Log.Warning("Offer {OfferId} (in {GroupId}) purchased, but it has no config", OfferId, GroupId);

    Ptr(player.OfferGroups())->OnPurchasedOffer(*group, *offer, player);
}

} // namespace Vantor
