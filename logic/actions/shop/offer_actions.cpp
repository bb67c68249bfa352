/*
 * Records which offers a player has seen, and sells offers priced in coins or diamonds. A purchase
 * first checks the references, the group's state, the offer's membership and its status; then it
 * pays, grants the rewards and finally notes the purchase with the offer groups. That order
 * matters, because the price depends on the purchases already counted.
 */
#include "logic/actions/shop/offer_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/board/item_type.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/offers/player_quillory_offers_group_model.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "logic/shop/store_status.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

/// The wallet takes coins and diamonds only; an offer sold for money has no such price.
bool HasGameCurrencyPrice(const QuilloryOfferInfo& offer) {
    const Currencies currency = Cast<CurrencyCost>(*offer.OfferCost).Currency();
    return currency == Currencies::Coins || currency == Currencies::Diamonds;
}

} // namespace

VANT_CLASS(PlayerOfferImpressionDiscovered, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::PlayerOfferImpressionDiscovered),
    Member(1, OfferId),
    Member(2, OfferGroupId),
    Member(3, PlatformId),
    Member(4, PlacementId),
    Member(5, AutomaticallyShown),
    Member(6, AnalyticsImpressionId));

VantActionResult PlayerOfferImpressionDiscovered::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // The activation count is part of what is recorded. An offer seen twice at a count of 2 is
    // reported once, and seen again at 3 it is reported anew. A repeat still returns Success.
    const int32_t activations = player.VantOfferGroups->GetOfferNumActivatedByPlayer(OfferId);
    if (player.StoreStatus->TryAddDiscoveredOfferImpression({OfferId, OfferGroupId, activations})) {
        player.SendAnalyticsEvent(AnalyticEventOfferImpressionDiscovered(
            player, OfferId, OfferGroupId, PlatformId, PlacementId, AutomaticallyShown, AnalyticsImpressionId));
    }
    return ActionResult::Success;
}

VANT_CLASS(PlayerPreparePurchaseSoftCurrencyVantOffer, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::PlayerPreparePurchaseSoftCurrencyVantOffer),
    Member(1, OfferGroupInfo),
    Member(2, OfferInfo),
    Member(3, MergeBoardId));

VantActionResult PlayerPreparePurchaseSoftCurrencyVantOffer::Execute(PlayerModel& player, bool commit) const {
    // A null reference gets the same result as a group without state or an offer outside its
    // group. Both tests must stay ahead of the dereferences below.
    if (!OfferGroupInfo) return VantActionResult::VantOfferGroupHasNoState;
    if (!OfferInfo) return VantActionResult::VantOfferNotInGroup;

    const QuilloryOfferGroupInfo& group = *OfferGroupInfo;
    const QuilloryOfferInfo& offer = *OfferInfo;
    IPlayerVantOfferGroups& groups = *player.VantOfferGroups;
    if (!groups.TryGetState(group)) return VantActionResult::VantOfferGroupHasNoState;
    if (!group.ContainsOffer(offer.OfferId)) return VantActionResult::VantOfferNotInGroup;

    // One status serves both the purchasable test and the price, so both rest on the same number
    // of purchases.
    const VantOfferStatus status = groups.GetOfferStatus(group, offer, player);
    if (!groups.OfferIsPurchasable(status)) {
        player.Log.Warning(
            "{Action}: Offer {OfferId} in group {GroupId} is not currently purchasable (isActive={IsActive}, "
            "limitReached={LimitReached})",
            "PlayerPreparePurchaseVantOffer", offer.OfferId, group.GroupId, status.IsActive,
            status.AnyPurchaseLimitReached());
        return VantActionResult::VantOfferNotPurchasable;
    }
    if (!commit) return ActionResult::Success;
    // Turns away other currencies before the wallet is asked. The result is the same as for a
    // balance that is too low, so the caller cannot tell the two apart.
    if (!HasGameCurrencyPrice(offer)) return ActionResult::NotEnoughCurrency;

    const auto context = AnalyticsContext::ForOffer(MergeBoardId.ToString(), offer.OfferId);
    const CurrencyUsageResult payment =
        player.Wallet->TryToPayCost(PriceOf(offer, status), CurrencySink::FlashSalePurchase, ItemType::None, context);
    // Leaving here keeps a refused payment from granting rewards or counting as a purchase, which
    // would raise the next price.
    if (payment != CurrencyUsageResult::UsageOk) return ActionResult::NotEnoughCurrency;

    GrantRewards(offer.OfferRewards(), player, context);
    groups.OnPurchasedOffer(group, offer, player);
    return ActionResult::Success;
}

// Adds the modifier to the base cost once for each step. With a cost of 10, a modifier of 5 and
// two purchases in this activation, the price is 20, and after a third it is 25. An offer without
// rewards is priced as if its limit were reached: with a limit of 4, it costs 30 from the start.
GameCurrencyCost PlayerPreparePurchaseSoftCurrencyVantOffer::PriceOf(const QuilloryOfferInfo& offer,
                                                                     const VantOfferStatus& status) {
    const auto& cost = Cast<CurrencyCost>(*offer.OfferCost);
    // Dereferenced for each offer, although only one without rewards uses the number, so the limit
    // must be set even where the price follows the purchases.
    const int32_t limit = *offer.MaxPurchasesPerActivation;
    const int32_t steps = offer.OfferRewards().empty() ? limit : status.NumPurchasedDuringActivation;
    return {cost.Currency(), cost.CurrencyAmount + offer.FlashSalePriceModifier * steps};
}

} // namespace GameLogic
