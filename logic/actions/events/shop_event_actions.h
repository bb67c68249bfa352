// Playing a shop event: buying its offers, taking its levels, and resolving it at the end.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/events/event_ids.h"

namespace GameLogic {

struct ShopEventInfo;

/// Takes the price even for an offer that is not active, which then gives nothing: a view offers only active ones.
struct TryPlayerPurchaseEventShopOffer final : PlayerAction {
    GameLogic::EventId EventId;
    GameLogic::EventOfferId EventOfferId;

    TryPlayerPurchaseEventShopOffer() = default;
    TryPlayerPurchaseEventShopOffer(GameLogic::EventId eventId, GameLogic::EventOfferId eventOfferId)
        : EventId(eventId), EventOfferId(eventOfferId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryPlayerPurchaseEventShopOffer);

struct TryClaimShopEventLevelReward final : PlayerAction {
    GameLogic::EventId EventId;
    bool AutoClaim = true;

    TryClaimShopEventLevelReward() = default;
    explicit TryClaimShopEventLevelReward(GameLogic::EventId eventId, bool autoClaim = true)
        : EventId(eventId), AutoClaim(autoClaim) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryClaimShopEventLevelReward);

/// Also takes every level that the points reach.
struct UpdateShopEventLastSeenState final : PlayerAction {
    GameLogic::EventId EventId;

    UpdateShopEventLastSeenState() = default;
    explicit UpdateShopEventLastSeenState(GameLogic::EventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(UpdateShopEventLastSeenState);

/// Changes what is left of the event's currency into coins.
struct ResolveShopEvent final : PlayerAction {
    Ptr<const ShopEventInfo> EventInfo;

    ResolveShopEvent() = default;
    explicit ResolveShopEvent(const ShopEventInfo& eventInfo) : EventInfo(&eventInfo) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ResolveShopEvent);

} // namespace GameLogic
