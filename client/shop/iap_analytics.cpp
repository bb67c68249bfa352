/*
 * Builds the records of purchases and revenue, registers each with the given collector and returns
 * that collector, so that calls can be chained. Success and failure both go through
 * `PurchaseEvent` and differ in the error text, which is empty for a success. Price and currency
 * come from the store product through `CostOf`.
 */
#include "client/shop/iap_analytics.h"

#include <array>
#include <charconv>

namespace Client::IapAnalyticsExtensions {
namespace {

/// The item name of a failure whose product is not known.
constexpr std::string_view UnknownItemName = "unknown";

// Writes the shortest text that reads back as the same number, with a point whatever the locale:
// 4.99 gives "4.99" and 5.0 gives "5". The buffer has room for the shortest form of any double.
std::string DecimalText(double value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    // `to_chars` writes no closing zero, so the text is cut at `end` and not read as a C string.
    return error == std::errc() ? std::string(digits.data(), end) : std::string("0");
}

} // namespace

CommonAnalyticsEventData::MoneyCost CostOf(const Engine::Purchasing::Product& product) {
    return {.CurrencyCode = product.IsoCurrencyCode, .Amount = DecimalText(product.LocalizedPrice)};
}

IAnalyticsCollector& PurchaseEvent(IAnalyticsCollector& analytics, std::string itemName, std::string platformProductId,
                                   int32_t indexOfPurchase, CommonAnalyticsEventData::MoneyCost currencyCost,
                                   std::optional<std::string> transactionId, Vantor::OfferPlacementId placementId,
                                   std::string possibleError) {
    CommonAnalyticsEventData record(AnalyticsEventType::PurchaseEvent);
    record.ItemName = std::move(itemName);
    record.IapPlatformId = std::move(platformProductId);
    record.PurchaseIndex = indexOfPurchase;
    record.CurrencyCost = std::move(currencyCost);
    record.TransactionId = std::move(transactionId);
    record.PossibleError = std::move(possibleError);
    // The placement has no field of its own here and travels as a named parameter.
    record.Parameters = {{"placement", placementId.ToString()}};
    analytics.RegisterEvent(record);
    return analytics;
}

IAnalyticsCollector& PurchaseSucceeded(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                       std::string itemName, const Engine::Purchasing::Product& product,
                                       int32_t purchaseIndex) {
    // The empty last argument is what marks the event as a success.
    return PurchaseEvent(analytics, std::move(itemName), product.Id, purchaseIndex, CostOf(product),
                         product.TransactionId, placementId, "");
}

IAnalyticsCollector& PurchaseFailed(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                    const Engine::Purchasing::Product& product, int32_t purchaseIndex,
                                    std::string error) {
    return PurchaseFailed(analytics, placementId, std::string(UnknownItemName), product, purchaseIndex,
                          std::move(error));
}

IAnalyticsCollector& PurchaseFailed(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                    std::string itemName, const Engine::Purchasing::Product& product,
                                    int32_t purchaseIndex, std::string error) {
    // The transaction id is passed on as the store product holds it, so a failure may carry none.
    return PurchaseEvent(analytics, std::move(itemName), product.Id, purchaseIndex, CostOf(product),
                         product.TransactionId, placementId, std::move(error));
}

IAnalyticsCollector& Revenue(IAnalyticsCollector& analytics, std::string itemName,
                             const Engine::Purchasing::Product& product) {
    // Separate from the purchase event: a completed sale registers both. This one has no placement
    // and no purchase index.
    CommonAnalyticsEventData record(AnalyticsEventType::RevenueEvent);
    record.ItemName = std::move(itemName);
    record.CurrencyCost = CostOf(product);
    record.Quantity = 1;
    record.TransactionId = product.TransactionId;
    analytics.RegisterEvent(record);
    return analytics;
}

} // namespace Client::IapAnalyticsExtensions
