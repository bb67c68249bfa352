// How the SDK's part of a player model tells its host what has happened. Only the live model has listeners, never a
// replay, so a listener must not change the model. Each operation does nothing unless it is overridden.
#pragma once

#include <string>

#include "sdk/core/nullable.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace Vantor {

// Declarations are enough here, since the operations take these types by reference. InAppProductId
// is passed by value to functions defined in this header, so its own header has to be included.
class PlayerMailItem;
struct ContentHash;
struct InAppProductInfoBase;
struct InAppPurchaseEvent;
struct LanguageInfo;
struct VantActivableKey;
struct VantOfferGroupId;
struct VantOfferId;

class IPlayerModelServerListenerCore {
public:
    // One shared listener on which each operation does nothing. A new player model points at it,
    // so rules can call through ServerListenerCore without a null check.
    static IPlayerModelServerListenerCore& Empty();
    virtual ~IPlayerModelServerListenerCore() = default;

    virtual void OnPlayerNameChanged(const Nullable<std::string>& newName) {}
    virtual void LanguageChanged(const LanguageInfo& language, const ContentHash& languageVersion) {}
    // SetPendingDynamicInAppPurchase calls this last, once the content is stored in the model, so
    // a listener can look it up there by productId.
    virtual void DynamicInAppPurchaseRequested(InAppProductId productId) {}
    virtual void StaticInAppPurchaseContextRequested(InAppProductId productId) {}
    virtual void InAppPurchased(const InAppPurchaseEvent& purchase, const InAppProductInfoBase& product) {}
    virtual void FirebaseMessagingTokenAdded(const std::string& token) {}
    virtual void ActivableActivationStarted(const VantActivableKey& key) {}
    virtual void ActivableConsumed(const VantActivableKey& key) {}
    virtual void ActivableFinalized(const VantActivableKey& key) {}
    virtual void VantOfferActivationStarted(const VantOfferGroupId& groupId, const VantOfferId& offerId) {}
    virtual void VantOfferPurchased(const VantOfferGroupId& groupId, const VantOfferId& offerId) {}
    virtual void OnPlayerBannedStatusChanged(bool isBanned) {}
};

class IPlayerModelClientListenerCore {
public:
    // The counterpart for ClientListenerCore; a model keeps it until its owner sets another or
    // runtime data is copied in.
    static IPlayerModelClientListenerCore& Empty();
    virtual ~IPlayerModelClientListenerCore() = default;

    virtual void OnPlayerNameChanged(const Nullable<std::string>& newName) {}
    // Comes just before DynamicInAppPurchaseRequested on the server's listener, with the content
    // already in PendingDynamicPurchaseContents.
    virtual void PendingDynamicPurchaseContentAssigned(InAppProductId productId) {}
    virtual void PendingStaticInAppPurchaseContextAssigned(InAppProductId productId) {}
    virtual void InAppPurchaseValidationFailed(const InAppPurchaseEvent& purchase) {}
    virtual void InAppPurchaseClaimed(const InAppPurchaseEvent& purchase) {}
    virtual void DuplicateInAppPurchaseCleared(const InAppPurchaseEvent& purchase) {}
    virtual void OnPlayerScheduledForDeletionChanged() {}
    virtual void OnNewInGameMail(const PlayerMailItem& mail) {}
};

} // namespace Vantor
