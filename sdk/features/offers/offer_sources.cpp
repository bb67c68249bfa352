/*
 * Turns the sheet rows of offers and offer groups into config items. Each conversion checks the
 * required columns, copies the others and derives what the row states only indirectly: the
 * precursor columns become player conditions, and a group's segments, lifetime, schedule and
 * cooldown become its activable params.
 */
#include "sdk/features/offers/offer_sources.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/offers/offer_precursor_conditions.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/rewards/vant_player_reward.h"
#include "sdk/model/segments/player_segment_info.h"

namespace Vantor {

VANT_RECORD(VantOfferSourceConfigItemBase, "Vantor.Core.Offers",
    Field(OfferId),
    Field(DisplayName),
    Field(Description),
    Field(InAppProduct),
    Field(Rewards),
    Field(MaxActivations),
    Field(MaxPurchasesPerPlayer),
    Field(MaxPurchasesPerOfferGroup),
    Field(MaxPurchasesPerActivation),
    Field(Segments),
    Field(PrecursorId),
    Field(PrecursorConsumed),
    Field(PrecursorDelay),
    Field(IsSticky));

VANT_RECORD(DefaultVantOfferSourceConfigItem, "Vantor.Core.Offers",
    Base(VantOfferSourceConfigItemBase));

// Joins the three precursor columns by position. Null columns count as empty, so a row without
// precursors gives no conditions, but two ids with a single delay throw. The ids [A, B] with
// consumed [true, false] and delays [1h, 0h] give two conditions: A ended at least an hour ago and
// was bought, and B ended without being bought.
std::vector<Shared<const PlayerCondition>> VantOfferSourceConfigItemBase::ConstructPrecursorConditions() const {
    const auto& ids = PrecursorId.OrEmpty();
    const auto& consumed = PrecursorConsumed.OrEmpty();
    const auto& delays = PrecursorDelay.OrEmpty();
    if (consumed.size() != ids.size() || delays.size() != ids.size()) {
        throw InvalidOperationException(
            Format("{0}: PrecursorId, PrecursorConsumed and PrecursorDelay lists don't have equal lengths", OfferId));
    }

    std::vector<Shared<const PlayerCondition>> conditions;
    for (size_t index = 0; index < ids.size(); ++index) {
        conditions.emplace_back(MakeShared<VantOfferPrecursorCondition>(ids[index], consumed[index], delays[index]));
    }
    return conditions;
}

DefaultVantOfferInfo DefaultVantOfferSourceConfigItem::ToConfigData() const {
    DefaultVantOfferInfo offer;
    // An offer needs all of its additional conditions, so with several precursors each must be
    // fulfilled. This runs before the null checks, so unequal lists are reported ahead of a
    // missing id.
    offer.AdditionalConditions = ConstructPrecursorConditions();
    if (!OfferId) throw ArgumentNullException("offerId");
    if (!Rewards) throw ArgumentNullException("rewards");

    offer.OfferId = OfferId;
    offer.DisplayName = DisplayName;
    offer.Description = Description;
    offer.InAppProduct = InAppProduct;
    offer.Rewards = Rewards;
    // The sheet's shorter name stands for the maximum per player, counted over all groups.
    offer.MaxActivationsPerPlayer = MaxActivations;
    offer.MaxPurchasesPerPlayer = MaxPurchasesPerPlayer;
    offer.MaxPurchasesPerOfferGroup = MaxPurchasesPerOfferGroup;
    offer.MaxPurchasesPerActivation = MaxPurchasesPerActivation;
    offer.Segments = Segments;
    offer.IsSticky = IsSticky;
    return offer;
}

VANT_RECORD(VantOfferGroupSourceConfigItemBase, "Vantor.Core.Offers",
    Field(GroupId),
    Field(DisplayName),
    Field(Description),
    Field(Placement),
    Field(Priority),
    Field(Offers),
    Field(Segments),
    Field(Lifetime),
    Field(Cooldown),
    Field(Schedule));

VANT_RECORD(DefaultVantOfferGroupSourceConfigItem, "Vantor.Core.Offers",
    Base(VantOfferGroupSourceConfigItemBase));

Shared<const VantActivableLifetimeSpec> VantOfferGroupSourceConfigItemBase::GetEffectiveLifetime() const {
    // A lifetime given in the row wins even if there is a schedule too.
    if (Lifetime) return Lifetime;
    return Schedule ? VantActivableLifetimeSpec::ScheduleBased::Instance()
                    : VantActivableLifetimeSpec::Forever::Instance();
}

VantActivableParams VantOfferGroupSourceConfigItemBase::GetDefaultActivableParams() const {
    // The row starts with a cooldown of zero, so this throws only if the cooldown has since been
    // set to null.
    if (!Cooldown) throw ArgumentNullException("cooldown");
    return {.Segments = Segments, .Lifetime = GetEffectiveLifetime(), .Schedule = Schedule, .Cooldown = Cooldown};
}

DefaultVantOfferGroupInfo DefaultVantOfferGroupSourceConfigItem::ToConfigData() const {
    if (!GroupId) throw ArgumentNullException("groupId");
    if (!Placement) throw ArgumentNullException("placement");
    // An empty list passes, but CustomCanStartActivation then finds no offer to start the group
    // with.
    if (!Offers) throw ArgumentNullException("offers");

    DefaultVantOfferGroupInfo group;
    group.GroupId = GroupId;
    // Unlike an offer, which keeps its null texts, a group gets empty strings.
    group.DisplayName = DisplayName.OrEmpty();
    group.Description = Description.OrEmpty();
    group.Placement = Placement;
    group.Priority = Priority;
    group.Offers = Offers;
    group.ActivableParams = GetDefaultActivableParams();
    return group;
}

} // namespace Vantor
