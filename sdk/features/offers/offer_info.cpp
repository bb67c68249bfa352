/*
 * Validates an offer as it is loaded and collects the other offers that its conditions refer to.
 * The first fault found ends the load with an exception that names the offer.
 */
#include "sdk/features/offers/offer_info.h"

#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/purchases/in_app_product_info.h"
#include "sdk/features/rewards/vant_player_reward.h"
#include "sdk/model/segments/player_condition.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// A null list counts as empty and passes, so a list that is required needs its own null test.
bool ContainsNull(const auto& list) {
    return std::ranges::any_of(list.OrEmpty(), [](const auto& element) { return element == nullptr; });
}

} // namespace

// The tags don't follow the order of the lines, so look through the whole table before taking a
// new one; 100 to 199 are reserved for this base.
VANT_ABSTRACT(VantOfferInfoBase, "Vantor.Core.Offers",
    ReservedMembers(100, 200),
    Member(100, OfferId),
    Member(101, DisplayName),
    Member(102, Description),
    Member(103, InAppProduct),
    Member(104, Rewards),
    Member(110, MaxActivationsPerPlayer),
    Member(107, MaxPurchasesPerPlayer),
    Member(105, MaxPurchasesPerOfferGroup),
    Member(106, MaxPurchasesPerActivation),
    Member(108, Segments),
    Member(109, AdditionalConditions),
    Member(111, IsSticky));

VANT_CLASS(DefaultVantOfferInfo, "Vantor.Core.Offers",
    Base(VantOfferInfoBase));

void VantOfferInfoBase::PostLoad() {
    // Always throws, so each check below can take for granted that the ones before it passed.
    const auto reject = [this](std::string_view fault) {
        throw InvalidOperationException(Format("Configuration of VantOffer {0} {1}", OfferId, fault));
    };

    if (RequireInAppProduct() && !InAppProduct) {
        reject(
            "has null InAppProduct. If that is intentional, please use a custom subclass of VantOfferInfoBase with "
            "RequireInAppProduct overridden to false.");
    }
    // An empty list of rewards is accepted and a null one is not, whereas `Segments` and
    // `AdditionalConditions` may be null.
    if (!Rewards) reject("has null Rewards");
    if (ContainsNull(Rewards)) reject("contains a null reward in the Rewards list");
    if (ContainsNull(Segments)) reject("has a null segment in the Segments list");
    if (ContainsNull(AdditionalConditions)) reject("has a null condition in the AdditionalConditions list");
}

std::vector<VantOfferId> VantOfferInfoBase::GetReferencedVantOffers() const {
    std::vector<VantOfferId> ids;
    for (const auto& condition : AdditionalConditions.OrEmpty()) {
        // Only conditions that implement `IRefersToVantOffers` add ids; for others the cast gives
        // null. Repeats stay in: two conditions on the same offer give its id twice.
        const IRefersToVantOffers* referrer = condition.As<IRefersToVantOffers>();
        if (referrer) std::ranges::copy(referrer->GetReferencedVantOffers(), std::back_inserter(ids));
    }
    return ids;
}

} // namespace Vantor
