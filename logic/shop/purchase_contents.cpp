/*
 * Supplies the rewards of purchases whose content is decided at run time, and the text of the
 * event for an extension that could not be applied. An event extension yields one reward that
 * carries the event id of the content.
 */
#include "logic/shop/purchase_contents.h"

#include "logic/analytics/player_event_codes.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(ShopOfferDynamicPurchaseContent, "GameLogic.Shop",
    Base(DynamicPurchaseContent), TypeCode(1),
    Member(2, RequestedAt));

VANT_CLASS(GameEventExtensionDynamicPurchaseContent, "GameLogic.Shop",
    Base(DynamicPurchaseContent), TypeCode(2),
    Member(1, EventId));

// Kept out of analytics by its attribute, though it shares the event code type with other player
// events.
VANT_CLASS(StaleGameEventExtensionPurchase, "GameLogic.Shop",
    Base(PlayerEventBase), TypeCode(PlayerEvents::GameEventExtended),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Game event extended while being stale", .SendToAnalytics = false}),
    Member(1, EventId));

Nullable<std::vector<Shared<const VantPlayerRewardBase>>> ShopOfferDynamicPurchaseContent::PurchaseRewards() const {
    // An empty list rather than null: the content is known and holds nothing.
    return std::vector<Shared<const VantPlayerRewardBase>>();
}

Nullable<std::vector<Shared<const VantPlayerRewardBase>>> GameEventExtensionDynamicPurchaseContent::PurchaseRewards()
    const {
    // The reward is made anew on each call.
    return std::vector<Shared<const VantPlayerRewardBase>>{MakeShared<RewardExtendGameEvents>(EventId)};
}

std::string StaleGameEventExtensionPurchase::EventDescription() const {
    return Format("Extension to event {0} was purchased but event was no longer extendable", EventId);
}

} // namespace GameLogic
