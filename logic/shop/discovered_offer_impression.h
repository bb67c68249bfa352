// An offer that the player has been shown. The same offer in a later activation is a new impression.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/collections/key_hash.h"
#include "sdk/features/offers/offer_ids.h"

namespace GameLogic {

struct DiscoveredOfferImpression {
    VantOfferId OfferId;
    VantOfferGroupId OfferGroupId;
    int32_t NumActivatedByPlayer = 0;

    bool operator==(const DiscoveredOfferImpression&) const = default;
    size_t GetHashCode() const { return CombineHashes(OfferId, OfferGroupId, NumActivatedByPlayer); }
};
VANT_DECLARE(DiscoveredOfferImpression);

} // namespace GameLogic
