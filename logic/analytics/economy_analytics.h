// The analytics events of currencies, purchases and offers.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/player/wallet/currencies.h"
#include "sdk/core/math/fixed_point.h"
#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/in_app_product_id.h"
#include "sdk/features/purchases/in_app_purchase_status.h"

namespace GameLogic {

// Pairs an in-game currency with an amount. The amount has 32 bits, while the costs and balances
// in the events below have 64.
struct GameResourceCost {
    Currencies Currency{};
    int32_t Amount = 0;
};
VANT_DECLARE(GameResourceCost);

/// A price in real money.
struct AnalyticsCurrencyCost {
    // Null until set, and the amount alone does not say which currency was paid.
    Nullable<std::string> CurrencyCode;
    double Amount = 0;
};
VANT_DECLARE(AnalyticsCurrencyCost);

// The template argument fixes the event type at compile time, so instances differ in their data
// and not in their type. Costs and balances are the caller's figures and are not checked against
// each other.
struct AnalyticsEventCurrencySink final : ServersideEvent<AnalyticsEventType::CurrencySinkEvent> {
    CurrencySink CurrencySinkTag{};
    // Null when the event carries no cost record. The type is written with its namespace because
    // the field has the same name and hides it inside the struct.
    Nullable<GameLogic::GameResourceCost> GameResourceCost;
    int64_t NewFreeCurrencySaldo = 0;
    int64_t NewHardCurrencySaldo = 0;
    int64_t CostSoft = 0;
    int64_t CostHard = 0;
    // Stays null, like ItemName, when the constructor gets no context.
    Nullable<std::string> Context;
    Nullable<std::string> ItemName;

    // Takes no player and leaves the fields at the initial values given above until someone fills
    // them.
    AnalyticsEventCurrencySink() = default;
    AnalyticsEventCurrencySink(const PlayerModel& player, GameLogic::CurrencySink sink,
                               Nullable<GameLogic::GameResourceCost> cost, int64_t costSoft, int64_t costHard,
                               int64_t newFreeCurrencySaldo, int64_t newHardCurrencySaldo,
                               const AnalyticsContext* context);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventCurrencySink);

// Repeats the cost, balance and context fields of the sink event and adds further balances and
// event progress. The common fields are declared in each struct, so a change to them has to be
// made in both, and in both VANT_CLASS tables.
struct AnalyticsEventCurrencyGained final : ServersideEvent<AnalyticsEventType::CurrencyGainEvent> {
    // Qualified for the same reason as the cost type: the field takes over the name of its type.
    GameLogic::CurrencySource CurrencySource{};
    Nullable<GameLogic::GameResourceCost> GameResourceCost;
    int64_t NewFreeCurrencySaldo = 0;
    int64_t NewHardCurrencySaldo = 0;
    int64_t HardDiamondsSaldo = 0;
    int64_t HardCoinsSaldo = 0;
    int32_t OrrithEventProgress = 0;
    int32_t QuessaAndVinthaProgress = 0;
    int32_t CassimerEventProgress = 0;
    int64_t CostSoft = 0;
    int64_t CostHard = 0;
    Nullable<std::string> Context;
    Nullable<std::string> ItemName;

    AnalyticsEventCurrencyGained() = default;
    AnalyticsEventCurrencyGained(const PlayerModel& player, GameLogic::CurrencySource source,
                                 Nullable<GameLogic::GameResourceCost> cost, int64_t costSoft, int64_t costHard,
                                 int64_t newFreeCurrencySaldo, int64_t newHardCurrencySaldo, int64_t hardDiamondsSaldo,
                                 int64_t hardCoinsSaldo, int32_t orrithEventProgress, int32_t quessaAndVinthaProgress,
                                 int32_t cassimerEventProgress, const AnalyticsContext* context);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventCurrencyGained);

// The platform is held twice, as text in IapPlatformId and as a typed value in Platform. Each is
// set from its own argument, so they agree only if the caller passes matching values.
struct AnalyticsEventPurchase final : ServersideEvent<AnalyticsEventType::PurchaseEvent> {
    Nullable<std::string> ItemName;
    Nullable<std::string> IapPlatformId;
    int32_t PurchaseIndex = 0;
    // A null here means that no price was given, which differs from a price whose Amount is 0.
    Nullable<AnalyticsCurrencyCost> CurrencyCost;
    Nullable<std::string> TransactionId;
    InAppProductId ProductId;
    Nullable<std::string> OrderId;
    // Uses F64 where CurrencyCost has a double, and has no currency code beside it.
    F64 ReferencePrice;
    InAppPurchaseStatus Status{};
    InAppPurchasePlatform Platform{};
    OfferPlacementId PlacementId;
    VantOfferGroupId GroupId;

    AnalyticsEventPurchase() = default;
    AnalyticsEventPurchase(const PlayerModel& player, Nullable<std::string> itemName,
                           Nullable<std::string> iapPlatformId, int32_t purchaseIndex,
                           Nullable<AnalyticsCurrencyCost> currencyCost, Nullable<std::string> transactionId,
                           InAppProductId productId, Nullable<std::string> orderId, F64 referencePrice,
                           InAppPurchaseStatus status, InAppPurchasePlatform platform, OfferPlacementId placementId,
                           VantOfferGroupId groupId);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventPurchase);

// Has no price or status. It shares ItemName, TransactionId and OrderId with the purchase event,
// so those are the fields by which the two can be compared.
struct AnalyticsEventRevenue final : ServersideEvent<AnalyticsEventType::RevenueEvent> {
    Nullable<std::string> ItemName;
    Nullable<std::string> TransactionId;
    Nullable<std::string> OrderId;
    Nullable<std::string> PlatformId;

    AnalyticsEventRevenue() = default;
    AnalyticsEventRevenue(const PlayerModel& player, Nullable<std::string> itemName,
                          Nullable<std::string> transactionId, Nullable<std::string> orderId,
                          Nullable<std::string> platformId);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventRevenue);

// Holds the offer's id and the group's id as passed, without checking that the offer belongs to
// the group.
struct AnalyticEventOfferImpressionDiscovered final : ServersideEvent<AnalyticsEventType::OfferImpression> {
    VantOfferId OfferId;
    VantOfferGroupId OfferGroupId;
    Nullable<std::string> PlatformId;
    OfferPlacementId PlacementId;
    bool AutomaticallyShown = false;
    int32_t AnalyticsImpressionId = 0;

    AnalyticEventOfferImpressionDiscovered() = default;
    AnalyticEventOfferImpressionDiscovered(const PlayerModel& player, VantOfferId offerId,
                                           VantOfferGroupId offerGroupId, Nullable<std::string> platformId,
                                           OfferPlacementId placementId, bool automaticallyShown,
                                           int32_t analyticsImpressionId);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticEventOfferImpressionDiscovered);

} // namespace GameLogic
