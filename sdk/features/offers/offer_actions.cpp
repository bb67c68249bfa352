/*
 * Refreshing hands over to the player model, while preparing a purchase checks the group, the
 * offer and the store product in turn before it sets the pending purchase. Both change the player
 * only on `commit`.
 */
#include "sdk/features/offers/offer_actions.h"

#include "sdk/features/offers/offer_purchase_content.h"
#include "sdk/features/offers/player_offer_groups.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/model/actions/action_codes_core.h"
#include "sdk/model/player/player_model_base.h"

namespace Vantor {

VANT_CLASS(PlayerRefreshVantOffers, "Vantor.Core.Offers",
    Base(PlayerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerRefreshVantOffers));

VantActionResult PlayerRefreshVantOffers::Execute(IPlayerModelBase& player, bool commit) const {
    if (commit) player.RefreshVantOffers();
    return VantActionResult::Success;
}

VANT_CLASS(PlayerPreparePurchaseVantOffer, "Vantor.Core.Offers",
    Base(PlayerActionCore<IPlayerModelBase>),
    TypeCode(ActionCodesCore::PlayerPreparePurchaseVantOffer),
    Member(1, OfferGroupInfo),
    Member(2, OfferInfo),
    Member(3, AnalyticsContext));

VantActionResult PlayerPreparePurchaseVantOffer::Execute(IPlayerModelBase& player, bool commit) const {
    const VantOfferGroupInfoBase& group = *OfferGroupInfo;
    const VantOfferInfoBase& offer = *OfferInfo;
    const IPlayerVantOfferGroups* groups = player.OfferGroups();
    // A player without offer groups gets the same result as one who has no state for this group.
    if (!groups || !groups->TryGetState(group)) return VantActionResult::VantOfferGroupHasNoState;
    if (!group.ContainsOffer(offer.OfferId)) return VantActionResult::VantOfferNotInGroup;

    // The status depends on the group as well as the offer, so membership is checked before it.
    // The warning is also logged on a dry run, because the checks come before `commit`.
    if (const VantOfferStatus status = groups->GetOfferStatus(group, offer, player);
        !groups->OfferIsPurchasable(status)) {
        player.Log.Warning(
            "{Action}: Offer {OfferId} in group {GroupId} is not currently purchasable (isActive={IsActive}, "
            "limitReached={LimitReached})",
            TypeName(), offer.OfferId, group.GroupId, status.IsActive, status.AnyPurchaseLimitReached());
        return VantActionResult::VantOfferNotPurchasable;
    }
    // An offer type that overrides `RequireInAppProduct` may be configured without a product; such
    // an offer can't be bought through this action.
    if (!offer.InAppProduct) return VantActionResult::VantOfferDoesNotHaveInAppProduct;

    // Asked before `commit`, so that a product which can't take a pending purchase is already
    // refused on the dry run.
    if (std::string error; !player.CanSetPendingDynamicInAppPurchase(*offer.InAppProduct, &error)) {
        player.Log.Warning("{Action}: {Error}", TypeName(), error);
        return VantActionResult::CannotSetPendingDynamicPurchase;
    }

    if (commit) {
        // The content names both group and offer, because one offer can be in several groups, and
        // it carries the rewards along.
        const auto content =
            MakeShared<VantOfferGroupOfferDynamicPurchaseContent>(group.GroupId, offer.OfferId, offer.Rewards);
        player.SetPendingDynamicInAppPurchase(*offer.InAppProduct, content, offer.OfferId.ToString(), AnalyticsContext);
    }
    return VantActionResult::Success;
}

} // namespace Vantor
