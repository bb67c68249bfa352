/*
 * Checks each offer group when it is loaded and builds the two lookups of the config: groups by
 * placement and groups by offer. The ids inside a group must be unique and its references not
 * null; `ContainsOffer` and the indexing rely on this when they follow each reference without a
 * test.
 */
#include "sdk/features/offers/offer_group_info.h"

#include <algorithm>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/activables/activable_attributes.h"

namespace Vantor {
namespace {

VantOfferId IdOf(const VantRef<VantOfferInfoBase>& offer) {
    return offer->OfferId;
}

} // namespace

// The upper bound of the reserved range is exclusive: it covers the tags 100 to 199.
VANT_ABSTRACT(VantOfferGroupInfoBase, "Vantor.Core.Offers",
    Attribute(VantActivableCategoryMetadata{"OfferGroup", "Offer Groups", "Offer Group",
                                            "Offer groups, each containing a number of purchasable offers"}),
    Attribute(VantActivableKindMetadata{Self::KindId, "Offer Group",
                                        "Offer group, containing a number of purchasable offers", "OfferGroup"}),
    ReservedMembers(100, 200),
    Member(100, GroupId),
    Member(101, DisplayName),
    Member(102, Description),
    Member(103, Placement),
    Member(104, Priority),
    Member(105, Offers),
    Member(106, ActivableParams));

VANT_CLASS(DefaultVantOfferGroupInfo, "Vantor.Core.Offers",
    Base(VantOfferGroupInfoBase),
    Attribute(VantActivableConfigDataAttribute::Of<Self>(Self::KindId, ActivableDeclaration::Fallback)));

Nullable<std::string> VantOfferGroupInfoBase::DisplayShortInfo() const {
    const size_t count = Offers.OrEmpty().size();
    return Format("{0} offer{1}", count, count == 1 ? "" : "s");
}

void VantOfferGroupInfoBase::PostLoad() {
    const auto& offers = Offers.OrEmpty();
    // Null references must be ruled out first, because `IdOf` follows each reference in the check
    // for repeats.
    if (std::ranges::any_of(offers, &VantRefBase::IsNull)) {
        throw InvalidOperationException(Format("Offer group {0} contains a null offer reference", GroupId));
    }
    for (const auto& offer : offers) {
        // Each id must occur exactly once: with A, B, A the count for A is 2 and the load fails.
        if (std::ranges::count(offers, offer->OfferId, IdOf) == 1) continue;
        throw InvalidOperationException(Format("{0} lists offer {1} multiple times", GroupId, offer->OfferId));
    }
}

bool VantOfferGroupInfoBase::ContainsOffer(VantOfferId offerId) const {
    return std::ranges::count(Offers.OrEmpty(), offerId, IdOf) > 0;
}

void ISharedGameConfig::IndexOfferGroups() {
    auto& byPlacement = VantOfferGroupsPerPlacementInMostImportantFirstOrder;
    // Both lookups are emptied first, so that a second run does not list a group twice.
    byPlacement.Clear();
    VantOfferContainingGroups.Clear();

    // Every offer gets an entry, so one that is in no group is found with an empty list.
    for (const VantOfferInfoBase& offer : VantOffers()) VantOfferContainingGroups.Add(offer.OfferId, {});
    for (const VantOfferGroupInfoBase& group : VantOfferGroups()) {
        byPlacement.GetOrAdd(group.Placement).push_back(&group);
        for (const auto& offer : group.Offers.OrEmpty())
            VantOfferContainingGroups.GetOrAdd(offer->OfferId).push_back(&group);
    }
    // Lowest number first, and equal numbers keep the order of the config: priorities 5, 1, 5
    // become 1, then the two groups with 5 as they were listed.
    for (auto& groups : byPlacement.Values()) std::ranges::stable_sort(groups, {}, &VantOfferGroupInfoBase::Priority);
}

} // namespace Vantor
