// What the session tells the part of the client that talks to the platform's store.
#pragma once

#include "engine/app/service.h"

namespace Vantor {
struct InAppPurchaseEvent;
}

namespace Client {

class IPurchaseManager {
public:
    virtual ~IPurchaseManager() = default;

    virtual bool ReadyForPurchases() const = 0;
    virtual void OnGameSessionStarted() = 0;
    virtual void HandlePurchaseValidationFailure(const Vantor::InAppPurchaseEvent& purchase) = 0;
    virtual void CompletePendingPurchase(const Vantor::InAppPurchaseEvent& purchase) = 0;
    virtual void ClearDuplicatePendingPurchase(const Vantor::InAppPurchaseEvent& purchase) = 0;
};

struct IAPManager {
    static IAPManager& Instance() { return Engine::Service<IAPManager>(); }

    /// Null while there is none.
    IPurchaseManager* PurchaseManager = nullptr;
};

} // namespace Client
