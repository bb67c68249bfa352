/*
 * Translates between the game's product ids, config rows and enums and those of the store, and
 * finds the text for a failed purchase. The look-ups rest on one rule: a store product's `Id` is
 * the text of the game's `ProductId`, as `IAPManager` registers it. Nothing here keeps state.
 */
#include "client/shop/iap_extensions.h"

#include "client/shop/purchase_manager.h"
#include "client/ui/texts/loc_man.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/shop/in_app_product_info.h"

namespace Client::IapExtensions {

using Engine::Purchasing::PurchaseFailureReason;
using Vantor::InAppPurchaseClientRefuseReason;

Engine::Purchasing::ProductType ToEngineType(Vantor::InAppProductType productType) {
    switch (productType) {
        case Vantor::InAppProductType::Consumable: return Engine::Purchasing::ProductType::Consumable;
        case Vantor::InAppProductType::NonConsumable: return Engine::Purchasing::ProductType::NonConsumable;
        case Vantor::InAppProductType::Subscription: break;
    }
    // Reached by a subscription and by a value outside the enum. The switch has no default, so a
    // compiler that warns about unhandled enum values can point out a new product type.
    throw Vantor::ArgumentOutOfRangeException("productType");
}

InAppPurchaseClientRefuseReason ToClientRefuseReason(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return InAppPurchaseClientRefuseReason::EnginePurchasingUnavailable;
        case PurchaseFailureReason::ExistingPurchasePending:
            return InAppPurchaseClientRefuseReason::EngineExistingPurchasePending;
        case PurchaseFailureReason::ProductUnavailable:
            return InAppPurchaseClientRefuseReason::EngineProductUnavailable;
        case PurchaseFailureReason::SignatureInvalid: return InAppPurchaseClientRefuseReason::EngineSignatureInvalid;
        case PurchaseFailureReason::UserCancelled: return InAppPurchaseClientRefuseReason::EngineUserCancelled;
        case PurchaseFailureReason::PaymentDeclined: return InAppPurchaseClientRefuseReason::EnginePaymentDeclined;
        case PurchaseFailureReason::DuplicateTransaction:
            return InAppPurchaseClientRefuseReason::EngineDuplicateTransaction;
        case PurchaseFailureReason::Unknown: break;
    }
    // `Unknown` and values outside the list end here. Unlike `ToEngineType` this does not throw,
    // so the refusal of a failed purchase can still be sent to the game.
    return InAppPurchaseClientRefuseReason::Unknown;
}

const GameLogic::InAppProductInfo* LookupProductInfo(const GameLogic::SharedGameConfig& gameConfig,
                                                     const Engine::Purchasing::Product& product) {
    // The store's own id for the product would not match here; the catalogue id does.
    return gameConfig.InAppProducts.TryGetValue(Vantor::InAppProductId::FromString(product.Id));
}

const Engine::Purchasing::Product* LookupProduct(const Engine::Purchasing::IStoreController& store,
                                                 const GameLogic::InAppProductInfo& product) {
    // The reverse of the look-up above, with the same id text.
    return store.FindProduct(product.ProductId.ToString());
}

const Engine::Purchasing::Product* LookupProduct(const Engine::Purchasing::IStoreController& store,
                                                 const GameLogic::SharedGameConfig& gameConfig,
                                                 Vantor::InAppProductId productTag) {
    return LookupProduct(store, gameConfig.InAppProducts[productTag]);
}

std::string_view TextKeyOf(FailureReason failureReason) {
    switch (failureReason) {
        // The views point at string literals, so they stay valid after the return.
        case FailureReason::None: return {};
        case FailureReason::FailedToPrepareOrder: return "IAP_Failed_To_Prepare_Order";
        case FailureReason::PurchaseFailedInEngine: return "IAP_Purchase_Failed_In_Engine";
        case FailureReason::FailedVantorValidation: return "IAP_Failed_Vantor_Validation";
        case FailureReason::FailedToStartPurchase: return "IAP_Failed_To_Start_Purchase";
        case FailureReason::VantorActionFailed: return "IAP_Vantor_Action_Failed";
    }
    throw Vantor::ArgumentOutOfRangeException("failureReason");
}

std::string Localized(FailureReason failureReason) {
    const std::string_view key = TextKeyOf(failureReason);
    // `None` has an empty key, which is answered here without asking the text table.
    return key.empty() ? std::string() : LocMan::Get(key);
}

int32_t PurchaseIndex(const GameLogic::PlayerModel& playerModel) {
    // The count of purchases in the history, so the index starts at zero: with three in the
    // history the result is 3.
    return static_cast<int32_t>(playerModel.InAppPurchaseHistory.size());
}

StartPurchaseResult BuyProductID(IPurchaseManager& purchaseManager, const GameLogic::SharedGameConfig& gameConfig,
                                 Vantor::InAppProductId productToBuy, Vantor::OfferPlacementId placementId) {
    // The id is resolved first because the manager takes the config row itself; an `Ok` from it
    // means started, not paid.
    const GameLogic::InAppProductInfo* product = gameConfig.InAppProducts.TryGetValue(productToBuy);
    if (!product) return StartPurchaseResult::MissingItemDefinition;

    return purchaseManager.BuyProductID(*product, placementId);
}

} // namespace Client::IapExtensions
