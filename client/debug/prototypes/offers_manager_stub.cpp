/*
 * Builds active offer groups in memory from config rows and looks. Each request for active offers
 * filters the held groups by placement, finds the override of each match, and wraps row and
 * override in a new group object that owns its offer objects. Those objects refer to the rows
 * without owning them, and read each look from the override first and the row second. Buying only
 * calls the completion callback, so nothing held here changes.
 */
#include "client/debug/prototypes/offers_manager_stub.h"

#include "client/debug/prototypes/fallback_visuals.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;
using GameLogic::QuilloryOfferGroupInfo;
using GameLogic::QuilloryOfferInfo;

namespace {

/// A view of a config row that the stub keeps alive no longer than the row is.
template <class Visuals, class Row>
std::shared_ptr<const Visuals> Unowned(const Row& row) {
    // The aliasing constructor with an empty owner gives a pointer that is not null but counts no
    // references and deletes nothing. It lets a plain config row stand where the fallback visuals
    // expect a shared pointer.
    return std::shared_ptr<const Visuals>(std::shared_ptr<void>(), &row);
}

template <class Map, class Key>
const typename Map::mapped_type& Require(const Map& map, const Key& key, std::string_view what) {
    const auto found = map.find(key);
    // Failing here names the row that lacks an override. The returned reference points into the
    // map and is good only while that entry exists.
    if (found == map.end()) throw KeyNotFoundException(Format("There is no override for the {0} {1}", what, key));
    return found->second;
}

class ActiveGroupStub;

// Keeps plain references to its group and its row. The group owns this object, so that reference
// cannot dangle as long as callers hold offers through the pointers that the group's Offers()
// returns.
class ActiveOfferStub final : public IActiveOffer {
public:
    ActiveOfferStub(const ActiveGroupStub& group, const QuilloryOfferInfo& offer,
                    std::shared_ptr<const GameLogic::IOfferVisuals> override)
        : _group(group), _offer(offer), _visuals(std::move(override), Unowned<GameLogic::IOfferVisuals>(offer)) {}

    const IActiveOfferGroup& ParentGroup() const override;
    const GameLogic::IOfferVisuals& Visuals() const override { return _visuals; }
    const QuilloryOfferInfo& Info() const override { return _offer; }
    // A fixed answer, so an offer can still be bought after it has been bought.
    int32_t AvailablePurchases() const override { return 1; }
    bool CanBePurchased() const override { return true; }
    const OfferPrice& PurchasePrice() const override { return _price; }

private:
    const ActiveGroupStub& _group;
    const QuilloryOfferInfo& _offer;
    FallbackOfferVisuals _visuals;
    OfferPrice _price = OfferPrice::OfStore(std::string(OffersManagerStub::Price));
};

// Must be created through a shared pointer, because Offers() calls shared_from_this(), which
// throws std::bad_weak_ptr otherwise.
class ActiveGroupStub final : public IActiveOfferGroup, public std::enable_shared_from_this<ActiveGroupStub> {
public:
    ActiveGroupStub(const QuilloryOfferGroupInfo& group, std::shared_ptr<const GameLogic::IOfferGroupVisuals> override,
                    VantTime endAt)
        : _group(group), _visuals(std::move(override), Unowned<GameLogic::IOfferGroupVisuals>(group)) {
        ActivableActivation activation;
        // The end time is the only field set; the others keep their defaults.
        activation.EndAt = endAt;
        _activation = activation;
    }

    void AddOffer(const QuilloryOfferInfo& offer, std::shared_ptr<const GameLogic::IOfferVisuals> override) {
        // Each offer is allocated on its own, so its address survives growth of the vector.
        // Pointers handed out by Offers() rely on that.
        _offers.push_back(std::make_unique<ActiveOfferStub>(*this, offer, std::move(override)));
    }

    OfferPlacementId Placement() const override { return _group.Placement; }
    std::vector<ActiveOfferPtr> Offers() const override {
        std::vector<ActiveOfferPtr> offers;
        // Each pointer leads to the offer but shares ownership of the group, so holding a single
        // offer keeps the group and its other offers alive. The group stores no such pointer
        // itself, which would be a cycle.
        for (const auto& offer : _offers) offers.emplace_back(shared_from_this(), offer.get());
        return offers;
    }
    const GameLogic::IOfferGroupVisuals& Visuals() const override { return _visuals; }
    const QuilloryOfferGroupInfo& Group() const override { return _group; }
    const Nullable<ActivableActivation>& Activation() const override { return _activation; }

private:
    const QuilloryOfferGroupInfo& _group;
    FallbackGroupVisuals _visuals;
    Nullable<ActivableActivation> _activation;
    std::vector<std::unique_ptr<ActiveOfferStub>> _offers;
};

// Defined down here because converting to the interface needs the complete group class.
const IActiveOfferGroup& ActiveOfferStub::ParentGroup() const {
    return _group;
}

} // namespace

// Nothing is checked here. The clock is a parameter, so a caller can fix the time that deadlines
// are counted from.
OffersManagerStub::OffersManagerStub(std::vector<const QuilloryOfferGroupInfo*> activeGroups,
                                     std::vector<const QuilloryOfferInfo*> activeOffers, int32_t offerDurationMinutes,
                                     GroupOverrides groupVisualOverrides, OfferOverrides offerVisualOverrides,
                                     std::function<VantTime()> now)
    : _groups(std::move(activeGroups)),
      _offers(std::move(activeOffers)),
      _offerDurationMinutes(offerDurationMinutes),
      _groupOverrides(std::move(groupVisualOverrides)),
      _offerOverrides(std::move(offerVisualOverrides)),
      _now(std::move(now)) {}

void OffersManagerStub::Refresh() {
    OffersSetUpdated.Invoke(false);
}

ActiveOfferGroups OffersManagerStub::GetActiveOffers(const PlacementMatcher& placementMatcher) const {
    // Read once before the loop, so all groups of one call end at the same moment. A later call
    // counts from its own time: with a duration of 30 minutes, a call at 12:00 gives 12:30 and one
    // at 12:10 gives 12:40.
    const VantTime endAt = _now() + VantDuration::FromMinutes(_offerDurationMinutes);
    ActiveOfferGroups groups;
    for (const QuilloryOfferGroupInfo* group : _groups) {
        // Skipped before the lookup, so a group that does not match needs no override for this
        // call.
        if (!placementMatcher(group->Placement)) continue;
        auto active =
            std::make_shared<ActiveGroupStub>(*group, Require(_groupOverrides, group->GroupId, "group"), endAt);
        // Every held offer goes into every matching group, whatever the group's row lists. The
        // caller has to pass only offers that belong together.
        for (const QuilloryOfferInfo* offer : _offers)
            active->AddOffer(*offer, Require(_offerOverrides, offer->OfferId, "offer"));
        groups.push_back(std::move(active));
    }
    return groups;
}

ActiveOfferGroups OffersManagerStub::GetActiveAndUsedOffers(const PlacementMatcher&) const {
    throw NotImplementedException("The offers of a prototype have no purchase history");
}

ActiveOfferGroups OffersManagerStub::GetItemsAtCooldown(const PlacementMatcher&) const {
    throw NotImplementedException("The offers of a prototype have no cooldown");
}

void OffersManagerStub::PurchaseOffer(const QuilloryOfferInfo& offer, const QuilloryOfferGroupInfo& group,
                                      OfferCompletion onCompletion, OfferFailure, OfferUnfinished) {
    // Runs inside the call, before PurchaseOffer returns, so callers must be ready for that. An
    // empty callback is allowed, and the failure and unfinished callbacks are never used.
    if (onCompletion) onCompletion(offer, group);
}

} // namespace Client
