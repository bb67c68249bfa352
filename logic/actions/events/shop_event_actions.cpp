/*
 * Handles a shop event: paying for an offer, claiming a level, noting that the event was seen, and
 * resolving it. The actions look up the player's ShopEventModel, test it, and on commit let the
 * model make the change. The wallet takes the price of an offer before the model hands it over,
 * and level claims are also reported to the analytics.
 */
#include "logic/actions/events/shop_event_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/game_event_reports.h"
#include "logic/board/item_type.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryPlayerPurchaseEventShopOffer, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::PlayerPurchaseEventShopOffer),
    Member(1, EventId),
    Member(2, EventOfferId));

VantActionResult TryPlayerPurchaseEventShopOffer::Execute(PlayerModel& player, bool commit) const {
    ShopEventModel* event = player.ShopEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    // The offer comes from the event's own config, so an id that belongs to another event's offers
    // gives EventOfferNotFound unless this event lists it too.
    const Ptr<const EventOfferInfo> offer = event->Info()->TryGetOffer(EventOfferId);
    if (!offer) return ActionResult::EventOfferNotFound;
    // Tests the same cost that is paid below, so a dry run already tells a view that the player
    // cannot afford the offer.
    if (!player.Wallet->CanAfford(*offer->Cost)) return ActionResult::UnableToAffordPrice;
    if (!commit) return ActionResult::Success;

    const CurrencyUsageResult payment =
        player.Wallet->TryToPayCost(*offer->Cost, CurrencySink::ShopEventOfferPurchase, ItemType::None,
                                    AnalyticsContext::ForEvent(EventId, EventOfferId));
    // The payment has a result of its own, and the offer is handed over only when that is UsageOk.
    // This is why paying has to come first.
    if (payment == CurrencyUsageResult::UsageOk) event->PurchaseEventShopOffer(EventOfferId, player);
    return ActionResult::Success;
}

VANT_CLASS(TryClaimShopEventLevelReward, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ClaimShopEventLevelReward),
    Member(1, EventId),
    Member(2, AutoClaim));

VantActionResult TryClaimShopEventLevelReward::Execute(PlayerModel& player, bool commit) const {
    ShopEventModel* event = player.ShopEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    if (!event->ReachedNextLevel()) return ActionResult::EventLevelNotReached;
    if (!commit) return ActionResult::Success;

    // Has to be read before ConsumeCurrentLevel, which may change the level: a claim made at level
    // 1 is reported as 1 even if the event then stands at 2.
    const int32_t claimedLevel = event->Level;
    const RewardList rewards = event->ConsumeCurrentLevel(player);
    ServerSideAnalyticsExtensions::ReportEventLevelClaim(player, EventId, rewards, claimedLevel, AutoClaim);
    return ActionResult::Success;
}

VANT_CLASS(UpdateShopEventLastSeenState, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::UpdateShopEventLastSeenState),
    Member(1, EventId));

VantActionResult UpdateShopEventLastSeenState::Execute(PlayerModel& player, bool commit) const {
    ShopEventModel* event = player.ShopEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    // Any levels are taken inside this call, so a dry run answers only whether the player has a
    // state for the event.
    if (commit) event->UpdateEventSeenState(player);
    return ActionResult::Success;
}

VANT_CLASS(ResolveShopEvent, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ResolveShopEvent),
    Member(1, EventInfo));

VantActionResult ResolveShopEvent::Execute(PlayerModel& player, bool commit) const {
    // An action without an event reference is treated like an event the player has no state for,
    // and both answer EventNotFound.
    ShopEventModel* event = EventInfo ? player.ShopEvents->TryGetState(*EventInfo) : nullptr;
    if (!event) return ActionResult::EventNotFound;
    if (!event->CanBeResolved) return ActionResult::EventUnableToResolve;
    if (commit) event->Resolve(player);
    return ActionResult::Success;
}

} // namespace GameLogic
