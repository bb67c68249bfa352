// The game's contents for products whose content is decided at run time.
#pragma once

#include "logic/events/event_ids.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/purchases/purchase_content.h"

namespace GameLogic {

/// No longer made, and grants nothing. Stored purchases may still hold one.
class ShopOfferDynamicPurchaseContent final : public DynamicPurchaseContent {
public:
    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> PurchaseRewards() const override;

    VantTime RequestedAt;
};
VANT_DECLARE(ShopOfferDynamicPurchaseContent);

class GameEventExtensionDynamicPurchaseContent final : public DynamicPurchaseContent {
public:
    explicit GameEventExtensionDynamicPurchaseContent(GameLogic::EventId eventId = nullptr) : EventId(eventId) {}

    Nullable<std::vector<Shared<const VantPlayerRewardBase>>> PurchaseRewards() const override;

    GameLogic::EventId EventId;
};
VANT_DECLARE(GameEventExtensionDynamicPurchaseContent);

/// Tells support that a player paid for an extension that came too late to be applied.
class StaleGameEventExtensionPurchase final : public PlayerEventBase {
public:
    explicit StaleGameEventExtensionPurchase(GameLogic::EventId eventId = nullptr) : EventId(eventId) {}

    std::string EventDescription() const override;

    GameLogic::EventId EventId;
};
VANT_DECLARE(StaleGameEventExtensionPurchase);

} // namespace GameLogic
