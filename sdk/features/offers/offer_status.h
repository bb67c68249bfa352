// How one offer stands for a player within one group. It is made on request and never stored.
#pragma once

#include <cstdint>

#include "sdk/features/offers/offer_info.h"

namespace Vantor {

struct VantOfferStatus {
    Ptr<const VantOfferInfoBase> Info;
    bool IsActive = false;
    bool IsIncludedInGroupActivation = false;
    int32_t NumActivatedByPlayer = 0;
    int32_t NumActivatedInGroup = 0;
    int32_t NumPurchasedByPlayer = 0;
    int32_t NumPurchasedInGroup = 0;
    int32_t NumPurchasedDuringActivation = 0;

    bool PerPlayerPurchaseLimitReached() const { return Info->PerPlayerPurchaseLimitReached(NumPurchasedByPlayer); }
    bool PerGroupPurchaseLimitReached() const { return Info->PerGroupPurchaseLimitReached(NumPurchasedInGroup); }
    bool PerActivationPurchaseLimitReached() const {
        return Info->PerActivationPurchaseLimitReached(NumPurchasedDuringActivation);
    }
    bool AnyPurchaseLimitReached() const {
        return PerPlayerPurchaseLimitReached() || PerGroupPurchaseLimitReached() || PerActivationPurchaseLimitReached();
    }

    // Null without a limit, and negative when a limit was lowered after the purchases.
    Nullable<int32_t> PerPlayerPurchasesRemaining() const;
    Nullable<int32_t> PerGroupPurchasesRemaining() const;
    Nullable<int32_t> PerActivationPurchasesRemaining() const;
    /// The smallest of the three.
    Nullable<int32_t> PurchasesRemainingInThisActivation() const;
};

} // namespace Vantor
