// The analytics events of store purchases: one for each sale or failure, and one for the revenue of a sale.
#pragma once

#include <string>

#include "client/analytics/analytics_collector.h"
#include "engine/platform/store.h"
#include "sdk/features/offers/offer_ids.h"

namespace Client::IapAnalyticsExtensions {

IAnalyticsCollector& PurchaseEvent(IAnalyticsCollector& analytics, std::string itemName, std::string platformProductId,
                                   int32_t indexOfPurchase, CommonAnalyticsEventData::MoneyCost currencyCost,
                                   std::optional<std::string> transactionId, Vantor::OfferPlacementId placementId,
                                   std::string possibleError);
IAnalyticsCollector& PurchaseSucceeded(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                       std::string itemName, const Engine::Purchasing::Product& product,
                                       int32_t purchaseIndex);
/// Of a purchase whose product the game could not name.
IAnalyticsCollector& PurchaseFailed(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                    const Engine::Purchasing::Product& product, int32_t purchaseIndex,
                                    std::string error);
IAnalyticsCollector& PurchaseFailed(IAnalyticsCollector& analytics, Vantor::OfferPlacementId placementId,
                                    std::string itemName, const Engine::Purchasing::Product& product,
                                    int32_t purchaseIndex, std::string error);
IAnalyticsCollector& Revenue(IAnalyticsCollector& analytics, std::string itemName,
                             const Engine::Purchasing::Product& product);

/// The store's price as the exact decimal text that it shows.
CommonAnalyticsEventData::MoneyCost CostOf(const Engine::Purchasing::Product& product);

} // namespace Client::IapAnalyticsExtensions
