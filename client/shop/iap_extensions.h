// The small conversions and look-ups between the game's products, the platform's store and the texts of a result.
#pragma once

#include <string>

#include "client/shop/purchase_result.h"
#include "engine/platform/store.h"
#include "sdk/features/offers/offer_ids.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/purchases/in_app_purchase_status.h"

namespace GameLogic {
class PlayerModel;
class SharedGameConfig;
struct InAppProductInfo;
} // namespace GameLogic

namespace Client {

class IPurchaseManager;

namespace IapExtensions {

/// A subscription has no store type here, and is an `ArgumentOutOfRangeException`.
Engine::Purchasing::ProductType ToEngineType(Vantor::InAppProductType productType);
Vantor::InAppPurchaseClientRefuseReason ToClientRefuseReason(Engine::Purchasing::PurchaseFailureReason reason);

/// Null when the config has no row for the store product's catalogue id.
const GameLogic::InAppProductInfo* LookupProductInfo(const GameLogic::SharedGameConfig& gameConfig,
                                                     const Engine::Purchasing::Product& product);
/// Null when the store does not know the product.
const Engine::Purchasing::Product* LookupProduct(const Engine::Purchasing::IStoreController& store,
                                                 const GameLogic::InAppProductInfo& product);
/// Throws, as the library does, for an id that the config lacks.
const Engine::Purchasing::Product* LookupProduct(const Engine::Purchasing::IStoreController& store,
                                                 const GameLogic::SharedGameConfig& gameConfig,
                                                 Vantor::InAppProductId productTag);

/// Empty for `None`; a value outside the list is an `ArgumentOutOfRangeException`.
std::string Localized(FailureReason failureReason);
/// The text key of a reason, empty for `None`.
std::string_view TextKeyOf(FailureReason failureReason);
int32_t PurchaseIndex(const GameLogic::PlayerModel& playerModel);
/// `MissingItemDefinition`, without asking the store, for an id that the config lacks.
StartPurchaseResult BuyProductID(IPurchaseManager& purchaseManager, const GameLogic::SharedGameConfig& gameConfig,
                                 Vantor::InAppProductId productToBuy, Vantor::OfferPlacementId placementId);

} // namespace IapExtensions
} // namespace Client
