/*
 * Turns a row of the offer sheet into an offer with a price, rewards and the activable settings
 * that limit its sale. ToConfigData resolves rewards and cost, starts from the audience settings,
 * adds limits and precursor conditions, and hands the result to the constructor, which refuses
 * missing parts. The three precursor columns are parallel lists, in which one index describes one
 * condition.
 */
#include "logic/events/shop_events/event_offer_info.h"

#include "logic/config/build/config_extensions.h"
#include "logic/events/shop_events/event_offer_model.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(EventOfferInfo, "Code.GameLogic.GameEvents",
    Member(1, EventOfferId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(5, Cost),
    Member(4, Rewards),
    Member(6, ActivableParams));

VANT_RECORD(EventShopOfferSourceConfigItem, "Code.GameLogic.GameEvents",
    Field(EventOfferId, Attribute(RequiredColumn())),
    Field(ShopEventId, Attribute(RequiredColumn())),
    Field(DisplayName),
    Field(Description),
    Field(CostType),
    Field(CostId),
    Field(CostAmount),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount),
    Field(IsEnabled),
    Field(Segments),
    Field(MaxPurchases),
    Field(MaxPurchasesPerActivation),
    Field(MaxActivations),
    Field(PrecursorId),
    Field(PrecursorConsumed),
    Field(PrecursorDelay));

EventOfferInfo::EventOfferInfo(GameLogic::EventOfferId eventOfferId, Nullable<std::string> displayName,
                               Nullable<std::string> description, Shared<const ICost> cost, RewardList rewards,
                               VantActivableParams activableParams) {
    EventOfferId = Required(eventOfferId, "eventOfferId");
    DisplayName = Required(std::move(displayName), "displayName");
    Description = Required(std::move(description), "description");
    Cost = Required(std::move(cost), "cost");
    Rewards = std::move(rewards);
    ActivableParams = std::move(activableParams);
}

Nullable<std::string> EventOfferInfo::DisplayShortInfo() const {
    // Needs a Cost, which the constructor with arguments guarantees.
    return Cost->ToString();
}

void EventOfferInfo::Validate(const SharedGameConfig& config) const {
    for (const auto& reward : Rewards.OrEmpty()) reward->Validate(config);
}

EventOfferInfo EventShopOfferSourceConfigItem::ToConfigData(IConfigurationResolver& resolver) const {
    const RewardList rewards = ResolveRewards(resolver, CurrencySource::ShopEventOfferPurchase);
    const auto cost = ConfigExtensions::ResolveCost(CostType.OrEmpty(), CostId.OrEmpty(), CostAmount);

    VantActivableParams params = AudienceParams();
    params.AdditionalConditions = PrecursorConditions();
    params.MaxActivations = MaxActivations;
    // A purchase is a consumption of the activable, as ShopEventModel::PurchaseEventShopOffer
    // shows, so the purchase limits become consume limits. A column left null is passed on as
    // null.
    params.MaxTotalConsumes = MaxPurchases;
    params.MaxConsumesPerActivation = MaxPurchasesPerActivation;
    return {EventOfferId, DisplayName, Description, cost, rewards, params};
}

PlayerConditionList EventShopOfferSourceConfigItem::PrecursorConditions() const {
    const size_t count = PrecursorId.OrEmpty().size();
    // Without precursor ids the other two lists are not looked at, and the row adds no conditions.
    if (count == 0) return nullptr;

    const EventId shopEventId = Required(ShopEventId, "ShopEventId");
    // The loop below reads all three lists at the same index. Two ids with only one delay are
    // refused here, with the event named, before any condition is built.
    if (PrecursorConsumed.OrEmpty().size() != count || PrecursorDelay.OrEmpty().size() != count) {
        throw InvalidOperationException(Format(
            "{0}: PrecursorId, PrecursorConsumed and PrecursorDelay lists don't have equal lengths", shopEventId));
    }

    std::vector<Shared<const PlayerCondition>> conditions;
    for (size_t i = 0; i < count; ++i) {
        // The condition keeps the event's id because it looks for the precursor's state among the
        // offers of that event.
        conditions.emplace_back(MakeShared<EventShopOfferPrecursorCondition>(
            shopEventId, PrecursorId->at(i), PrecursorConsumed->at(i), PrecursorDelay->at(i)));
    }
    return conditions;
}

} // namespace GameLogic
