/*
 * Registers the event log entries for items, pockets, daily tasks and support actions, and turns
 * each into a line of readable text. An entry is filled by its constructor, registered under a
 * type code from PlayerEvents, and described from its own members alone. Every registration here
 * sets SendToAnalytics to false, which separates these entries from the analytics events built on
 * AnalyticsServersideEventBase. The placeholders in a text go by argument position, not by member
 * number.
 */
#include "logic/analytics/player_log_events.h"

#include "logic/analytics/player_event_codes.h"
#include "logic/board/item_type.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The type code ties stored entries to this class, so it must stay 2 and no other entry may take
// that number.
VANT_CLASS(PlayerEventSoldItem, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::ItemSold),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Item sold", .SendToAnalytics = false}),
    Member(1, Currency),
    Member(2, Amount),
    Member(3, SoldItemType));

std::string PlayerEventSoldItem::EventDescription() const {
    // The arguments run against member order: with an Amount of 50 the text gives the item, then
    // "for 50", then the currency.
    return Format("Sold {0} for {1} {2}", SoldItemType, Amount, Currency);
}

VANT_CLASS(PlayerEventSupportReducedCurrency, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::SupportReducedCurrency),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Support removed currency", .SendToAnalytics = false}),
    Member(1, Currency),
    Member(2, Amount),
    Member(3, TotalAfterRemove));

std::string PlayerEventSupportReducedCurrency::EventDescription() const {
    // Nothing is calculated here. With Amount 50 and TotalAfterRemove 150 the text says reduced 50
    // and a total of 150, just as the two were stored.
    return Format("Support reduced {0} {1} total is now {2}", Amount, Currency, TotalAfterRemove);
}

// The analytics context is registered as a member, yet the description below does not print it.
VANT_CLASS(PlayerEventGainedItem, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::GainedItem),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gained/gifted item", .SendToAnalytics = false}),
    Member(1, ItemType),
    Member(2, IsSupportGiven),
    Member(3, Source),
    Member(4, AnalyticsContext));

std::string PlayerEventGainedItem::EventDescription() const {
    // IsSupportGiven picks only the verb: true gives "was gifted", false gives "gained". The
    // source is printed in both cases.
    return Format("Player {0} a/an {1} from {2}", IsSupportGiven ? "was gifted" : "gained", ItemType, Source);
}

// The single member carries number 2, not 1; the number belongs to the member and does not follow
// from its position.
VANT_CLASS(PlayerEventGainedIAP, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::GainedIAP),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Gifted IAP", .SendToAnalytics = false}),
    Member(2, ProductId));

std::string PlayerEventGainedIAP::EventDescription() const {
    return Format("Player got IAP {0} from support", ProductId);
}

VANT_CLASS(PlayerDailyTaskCompleted, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::CompletedDailyTask),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Completed daily task", .SendToAnalytics = false}),
    Member(1, Wanted),
    Member(2, Reward));

std::string PlayerDailyTaskCompleted::EventDescription() const {
    return Format("Player completed daily task with {0} and got {1}", Wanted, Reward);
}

VANT_CLASS(PlayerDailyTaskFinalRewardCollected, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::DailyTaskFinalRewardCollected),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Daily task final reward collected", .SendToAnalytics = false}),
    Member(1, Reward));

std::string PlayerDailyTaskFinalRewardCollected::EventDescription() const {
    return Format("Player collected daily task final reward {0}", Reward);
}

VANT_CLASS(PlayerEventSupportRemovedItem, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::SupportRemovedItem),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Support removed item", .SendToAnalytics = false}),
    Member(1, ItemType),
    Member(2, BoardId));

std::string PlayerEventSupportRemovedItem::EventDescription() const {
    return Format("Support removed {0} from board {1}", ItemType, BoardId);
}

VANT_CLASS(PlayerMovedItemFromPocketToBoard, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::ItemMovedFromPocketToBoard),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Item moved from pocket to board", .SendToAnalytics = false}),
    Member(1, Item),
    Member(2, BoardId));

std::string PlayerMovedItemFromPocketToBoard::EventDescription() const {
    return Format("Player moved {0} from pocket to {1}", Item, BoardId);
}

VANT_CLASS(PlayerPocketChanged, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::PocketChanged),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Pocket changed", .SendToAnalytics = false}),
    Member(1, Item),
    Member(2, BoardId),
    Member(3, Count),
    Member(4, ChangeType));

std::string PlayerPocketChanged::EventDescription() const {
    // Count comes first in the text though it is member 3, so a Count of 3 starts the line with "3
    // pcs of". The words around the arguments are fixed, and only the change type at the end tells
    // what kind of change took place.
    return Format("{0} pcs of {1} to {2} pocket was {3}", Count, Item, BoardId, ChangeType);
}

VANT_CLASS(PlayerEventGarageCleanupStarted, "Game.Logic",
    Base(PlayerEventBase), TypeCode(PlayerEvents::GarageCleanupStarted),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Garage cleanup event started", .SendToAnalytics = false}),
    Member(1, EventId));

std::string PlayerEventGarageCleanupStarted::EventDescription() const {
    // The id is the only thing that tells one cleanup event from another in this text.
    return Format("Garage cleanup event {0} started", EventId);
}

} // namespace GameLogic
