/*
 * Builds the game's offer from a sheet row and answers what it costs and what it gives. The
 * conversion resolves the reward columns first, because the SDK's part of the offer is built from
 * a row that already holds them. Requirements, cost and looks are set afterwards on the finished
 * base. The price queries put a product before any cost, and both must keep that order, so that
 * the currency and the amount shown belong together.
 */
#include "logic/shop/offers/quillory_offer_info.h"

#include "logic/config/build/config_extensions.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The private fields are registered under names without the underscore, which match the sheet's
// columns.
VANT_CLASS(QuilloryOfferInfo, "GameLogic.Config",
    Base(VantOfferInfoBase),
    Member(1, TitleLocId),
    Member(2, SaleBadgeLocId),
    Member(3, OfferPanePrefabId),
    Member(4, BackgroundSpriteId),
    Member(5, OfferCost),
    Member(6, FlashSalePriceModifier),
    Member(7, Weight),
    Member(8, Requirements),
    Member(9, _titleColorHex, Named("TitleColorHex")),
    Member(10, _backgroundColorHex, Named("BackgroundColorHex")),
    Member(11, _backgroundGradientHex, Named("BackgroundGradientHex")),
    Member(12, _leftCharacterId, Named("LeftCharacterId")),
    Member(13, _rightCharacterId, Named("RightCharacterId")));

VANT_RECORD(QuilloryOfferSourceConfigItem, "GameLogic.Config",
    Base(DefaultVantOfferSourceConfigItem),
    Field(TitleLocId),
    Field(SaleBadgeLocId),
    Field(OfferPanePrefabId),
    Field(BackgroundSpriteId),
    Field(TitleColorHex),
    Field(BackgroundColorHex),
    Field(BackgroundGradientHex),
    Field(LeftCharacterId),
    Field(RightCharacterId),
    Field(FlashSalePriceModifier),
    Field(Weight),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount),
    Field(CostType),
    Field(CostId),
    Field(CostAmount),
    Field(RequirementType),
    Field(RequirementId),
    Field(RequirementAmount),
    Field(RequirementAux0));

// Keeps only the rewards that are of the game's PlayerReward type; an offer with no rewards gives
// an empty list.
RewardList QuilloryOfferInfo::OfferRewards() const {
    return RewardsOfType<PlayerReward>(Rewards.OrEmpty());
}

std::string QuilloryOfferInfo::GetCurrencyOrDefault() const {
    if (InAppProduct) return "$";
    // An offer with neither product nor currency cost gives the name of Currencies::None.
    return ToString(Cost() ? Cost()->Currency() : Currencies::None);
}

F64 QuilloryOfferInfo::GetCostOrDefault() const {
    if (InAppProduct) return InAppProduct->Price;
    // Without a product, a cost of 120 gives 120 as a fixed-point number, and no currency cost
    // gives zero.
    return Cost() ? F64::FromInt(static_cast<int32_t>(Cost()->CurrencyAmount)) : F64::Zero;
}

QuilloryOfferInfo QuilloryOfferSourceConfigItem::ToConfigData(IConfigurationResolver& resolver) const {
    const RewardList rewards = ConfigExtensions::ResolvePlayerRewards(RewardType, RewardId, RewardAux0, RewardAmount,
                                                                      resolver, CurrencySource::IAPShopOfferPurchase);
    // This method is const, so the rewards go into a copy. The copy has the SDK's row type, so its
    // ToConfigData is the SDK's and not this one again.
    DefaultVantOfferSourceConfigItem baseRow = *this;
    // Must come before the base conversion below, or the offer would be built without these
    // rewards.
    baseRow.Rewards.Emplace(rewards.begin(), rewards.end());

    QuilloryOfferInfo offer(baseRow.ToConfigData());
    offer.Requirements =
        ConfigExtensions::ResolveRequirements(RequirementType, RequirementId, RequirementAmount, RequirementAux0);
    offer.OfferCost = ConfigExtensions::ResolveCost(CostType, CostId, CostAmount);
    offer.TitleLocId = TitleLocId;
    offer.SaleBadgeLocId = SaleBadgeLocId;
    offer.OfferPanePrefabId = OfferPanePrefabId;
    offer.BackgroundSpriteId = BackgroundSpriteId;
    offer.FlashSalePriceModifier = FlashSalePriceModifier;
    offer.Weight = Weight;
    // These five fields are private to the offer; the row can set them because it is a friend.
    offer._titleColorHex = TitleColorHex;
    offer._backgroundColorHex = BackgroundColorHex;
    offer._backgroundGradientHex = BackgroundGradientHex;
    offer._leftCharacterId = LeftCharacterId;
    offer._rightCharacterId = RightCharacterId;
    return offer;
}

} // namespace GameLogic
