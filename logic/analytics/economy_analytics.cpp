/*
 * Builds the events for currency spent or gained, purchases, revenue and discovered offers, and
 * gives each a readable text. Each event class has a VANT_CLASS table that ties its fields to
 * numbers, a constructor that hands the player to ServersideEvent and stores the other arguments,
 * and an EventDescription that formats the stored fields. No amount is computed or checked on the
 * way, so the caller must work out balances and costs. An absent cost record or context is
 * accepted.
 */
#include "logic/analytics/economy_analytics.h"

#include "logic/player/analytics_context.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

namespace {

/// Empty for a record that is null.
template <class Record, class Member>
std::string TextOf(const Nullable<Record>& record, Member Record::* member) {
    // The pointer to member lets one helper serve both cost structs and fields of different types.
    // An amount of zero still prints as a number, so an empty amount means that the record was
    // absent.
    return record ? Format("{0}", (*record).*member) : "";
}

} // namespace

// The numbers are set by hand and do not follow from the order of the fields, so a new field needs
// its own Member line with a number not yet used in this table.
VANT_CLASS(GameResourceCost, "Analytics",
    Member(1, Currency),
    Member(2, Amount));

VANT_CLASS(AnalyticsCurrencyCost, "Analytics",
    Member(1, CurrencyCode),
    Member(2, Amount));

VANT_CLASS(AnalyticsEventCurrencySink, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(115),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Currency sink", .IncludeInEventLog = false}),
    Member(1, CurrencySinkTag),
    Member(3, GameResourceCost),
    Member(4, NewFreeCurrencySaldo),
    Member(5, NewHardCurrencySaldo),
    Member(6, CostSoft),
    Member(7, CostHard),
    Member(8, Context),
    Member(9, ItemName));

// Four int64_t arguments stand side by side, first the two costs and then the two balances, so
// swapped ones would still compile. A null context is allowed and leaves both Context and ItemName
// null; otherwise ItemName comes from the context's Target.
AnalyticsEventCurrencySink::AnalyticsEventCurrencySink(const PlayerModel& player, GameLogic::CurrencySink sink,
                                                       Nullable<GameLogic::GameResourceCost> cost, int64_t costSoft,
                                                       int64_t costHard, int64_t newFreeCurrencySaldo,
                                                       int64_t newHardCurrencySaldo, const AnalyticsContext* context)
    : ServersideEvent(player),
      CurrencySinkTag(sink),
      GameResourceCost(cost),
      NewFreeCurrencySaldo(newFreeCurrencySaldo),
      NewHardCurrencySaldo(newHardCurrencySaldo),
      CostSoft(costSoft),
      CostHard(costHard),
      Context(context ? context->Context : nullptr),
      ItemName(context ? context->Target : nullptr) {}

// The amounts come from CostSoft and CostHard, and the cost record supplies just the currency.
// With costs of 50 and 0 the text starts "Used 50 soft and 0 hard"; without a record, no currency
// follows.
std::string AnalyticsEventCurrencySink::EventDescription() const {
    return Format("Used {0} soft and {1} hard {2} for {3} / {4}", CostSoft, CostHard,
                  TextOf(GameResourceCost, &GameResourceCost::Currency), CurrencySinkTag, ItemName);
}

// The numbers 3, 6 and 8 do not occur, and the costs stand late at 13 and 14 although the
// constructor takes them early. Match fields to numbers by name, not by position.
VANT_CLASS(AnalyticsEventCurrencyGained, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(116),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Currency gained", .IncludeInEventLog = false}),
    Member(1, CurrencySource),
    Member(2, GameResourceCost),
    Member(4, NewFreeCurrencySaldo),
    Member(5, NewHardCurrencySaldo),
    Member(7, HardDiamondsSaldo),
    Member(9, HardCoinsSaldo),
    Member(10, OrrithEventProgress),
    Member(11, QuessaAndVinthaProgress),
    Member(12, CassimerEventProgress),
    Member(13, CostSoft),
    Member(14, CostHard),
    Member(15, Context),
    Member(16, ItemName));

// Six int64_t arguments run from the costs to the coin balance, and three int32_t progress values
// follow, so the compiler cannot catch a mix-up within either group. The initializers keep the
// order of the fields, which is the order in which C++ runs them.
AnalyticsEventCurrencyGained::AnalyticsEventCurrencyGained(
    const PlayerModel& player, GameLogic::CurrencySource source, Nullable<GameLogic::GameResourceCost> cost,
    int64_t costSoft, int64_t costHard, int64_t newFreeCurrencySaldo, int64_t newHardCurrencySaldo,
    int64_t hardDiamondsSaldo, int64_t hardCoinsSaldo, int32_t orrithEventProgress, int32_t quessaAndVinthaProgress,
    int32_t cassimerEventProgress, const AnalyticsContext* context)
    : ServersideEvent(player),
      CurrencySource(source),
      GameResourceCost(cost),
      NewFreeCurrencySaldo(newFreeCurrencySaldo),
      NewHardCurrencySaldo(newHardCurrencySaldo),
      HardDiamondsSaldo(hardDiamondsSaldo),
      HardCoinsSaldo(hardCoinsSaldo),
      OrrithEventProgress(orrithEventProgress),
      QuessaAndVinthaProgress(quessaAndVinthaProgress),
      CassimerEventProgress(cassimerEventProgress),
      CostSoft(costSoft),
      CostHard(costHard),
      Context(context ? context->Context : nullptr),
      ItemName(context ? context->Target : nullptr) {}

// Unlike the sink text, this one takes the amount from the cost record and adds CostSoft and
// CostHard at the end. A record with Amount 20 and no costs gives "Gained 20" and ends in "0/0"; a
// null record leaves amount and currency empty.
std::string AnalyticsEventCurrencyGained::EventDescription() const {
    // GameResourceCost means the field in the first argument but the struct in the second, because
    // a name before :: is looked up among types and namespaces only.
    return Format("Gained {0} {1} from {2} - costs soft/hard {3}/{4}",
                  TextOf(GameResourceCost, &GameResourceCost::Amount),
                  TextOf(GameResourceCost, &GameResourceCost::Currency), CurrencySource, CostSoft, CostHard);
}

VANT_CLASS(AnalyticsEventPurchase, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(118),
    Attribute(AnalyticsEventAttribute{.DisplayName = "IAP purchase event", .IncludeInEventLog = false}),
    Member(1, ItemName),
    Member(2, IapPlatformId),
    Member(3, PurchaseIndex),
    Member(4, CurrencyCost),
    Member(5, TransactionId),
    Member(6, ProductId),
    Member(7, OrderId),
    Member(8, ReferencePrice),
    Member(9, Status),
    Member(10, Platform),
    Member(11, PlacementId),
    Member(12, GroupId));

// The strings and the cost record are taken by value and moved into the fields, which saves a
// second copy of their text. Nothing ties the status to the presence of a transaction or order id.
AnalyticsEventPurchase::AnalyticsEventPurchase(const PlayerModel& player, Nullable<std::string> itemName,
                                               Nullable<std::string> iapPlatformId, int32_t purchaseIndex,
                                               Nullable<AnalyticsCurrencyCost> currencyCost,
                                               Nullable<std::string> transactionId, InAppProductId productId,
                                               Nullable<std::string> orderId, F64 referencePrice,
                                               InAppPurchaseStatus status, InAppPurchasePlatform platform,
                                               OfferPlacementId placementId, VantOfferGroupId groupId)
    : ServersideEvent(player),
      ItemName(std::move(itemName)),
      IapPlatformId(std::move(iapPlatformId)),
      PurchaseIndex(purchaseIndex),
      CurrencyCost(std::move(currencyCost)),
      TransactionId(std::move(transactionId)),
      ProductId(productId),
      OrderId(std::move(orderId)),
      ReferencePrice(referencePrice),
      Status(status),
      Platform(platform),
      PlacementId(placementId),
      GroupId(groupId) {}

// Prints the text in IapPlatformId, not the Platform field. A missing CurrencyCost leaves both
// amount and code empty, while a cost of 0 still shows its amount.
std::string AnalyticsEventPurchase::EventDescription() const {
    return Format("{0} purchased with {1} {2} and {3} transaction id was {4}", ItemName,
                  TextOf(CurrencyCost, &AnalyticsCurrencyCost::Amount),
                  TextOf(CurrencyCost, &AnalyticsCurrencyCost::CurrencyCode), IapPlatformId, TransactionId);
}

VANT_CLASS(AnalyticsEventRevenue, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(119),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Revenue event", .IncludeInEventLog = false}),
    Member(1, ItemName),
    Member(3, TransactionId),
    Member(5, OrderId),
    Member(6, PlatformId));

AnalyticsEventRevenue::AnalyticsEventRevenue(const PlayerModel& player, Nullable<std::string> itemName,
                                             Nullable<std::string> transactionId, Nullable<std::string> orderId,
                                             Nullable<std::string> platformId)
    : ServersideEvent(player),
      ItemName(std::move(itemName)),
      TransactionId(std::move(transactionId)),
      OrderId(std::move(orderId)),
      PlatformId(std::move(platformId)) {}

std::string AnalyticsEventRevenue::EventDescription() const {
    return Format("Revenue event with transaction id {0}", TransactionId);
}

VANT_CLASS(AnalyticEventOfferImpressionDiscovered, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(137),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Offer Impression Discovered", .IncludeInEventLog = false}),
    Member(1, OfferId),
    Member(2, OfferGroupId),
    Member(3, PlatformId),
    Member(4, PlacementId),
    Member(5, AutomaticallyShown),
    Member(6, AnalyticsImpressionId));

AnalyticEventOfferImpressionDiscovered::AnalyticEventOfferImpressionDiscovered(
    const PlayerModel& player, VantOfferId offerId, VantOfferGroupId offerGroupId, Nullable<std::string> platformId,
    OfferPlacementId placementId, bool automaticallyShown, int32_t analyticsImpressionId)
    : ServersideEvent(player),
      OfferId(offerId),
      OfferGroupId(offerGroupId),
      PlatformId(std::move(platformId)),
      PlacementId(placementId),
      AutomaticallyShown(automaticallyShown),
      AnalyticsImpressionId(analyticsImpressionId) {}

// PlacementId fills {2} and PlatformId fills {3}, the reverse of their order in the constructor.
// The two literals join into one format string, so the space after "analytics" has to stay.
std::string AnalyticEventOfferImpressionDiscovered::EventDescription() const {
    return Format(
        "Offer Impression {0} in group {1} was discovered in {2} with {3} [automatically shown={4}, analytics "
        "impression id={5}]",
        OfferId, OfferGroupId, PlacementId, PlatformId, AutomaticallyShown, AnalyticsImpressionId);
}

} // namespace GameLogic
