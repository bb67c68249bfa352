/*
 * Works out how many purchases each of an offer's limits still leaves, and the tightest of them,
 * from the counts in the status.
 */
#include "sdk/features/offers/offer_status.h"

namespace Vantor {
namespace {

// The result isn't clamped: a limit of 2 with 3 purchases gives -1.
Nullable<int32_t> Remaining(const Nullable<int32_t>& limit, int32_t count) {
    if (!limit) return nullptr;
    return *limit - count;
}

} // namespace

Nullable<int32_t> VantOfferStatus::PerPlayerPurchasesRemaining() const {
    return Remaining(Info->MaxPurchasesPerPlayer, NumPurchasedByPlayer);
}

Nullable<int32_t> VantOfferStatus::PerGroupPurchasesRemaining() const {
    return Remaining(Info->MaxPurchasesPerOfferGroup, NumPurchasedInGroup);
}

Nullable<int32_t> VantOfferStatus::PerActivationPurchasesRemaining() const {
    return Remaining(Info->MaxPurchasesPerActivation, NumPurchasedDuringActivation);
}

Nullable<int32_t> VantOfferStatus::PurchasesRemainingInThisActivation() const {
    Nullable<int32_t> least;
    for (const auto remaining :
         {PerPlayerPurchasesRemaining(), PerGroupPurchasesRemaining(), PerActivationPurchasesRemaining()}) {
        // A limit that isn't set is passed over. With 5, null and 2 remaining, least goes from 5
        // to 2.
        if (remaining && (!least || *remaining < *least)) least = remaining;
    }
    return least;
}

} // namespace Vantor
