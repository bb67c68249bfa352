// Offers without a server, for designing offer popups: fixed groups and offers that every placement shows, that cost
// "$0.01" and are bought at once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/shop/offers/offers_manager.h"
#include "logic/shop/offers/quillory_offer_group_info.h"
#include "logic/shop/offers/quillory_offer_info.h"

namespace Client {

class OffersManagerStub final : public IOffersManager {
public:
    using GroupOverrides = std::map<Vantor::VantOfferGroupId, std::shared_ptr<const GameLogic::IOfferGroupVisuals>>;
    using OfferOverrides = std::map<Vantor::VantOfferId, std::shared_ptr<const GameLogic::IOfferVisuals>>;

    static constexpr std::string_view Price = "$0.01";

    /// The rows must outlive the stub. Every group and offer needs an override; one without fails with
    /// `KeyNotFoundException` when the active groups are built.
    OffersManagerStub(std::vector<const GameLogic::QuilloryOfferGroupInfo*> activeGroups,
                      std::vector<const GameLogic::QuilloryOfferInfo*> activeOffers, int32_t offerDurationMinutes,
                      GroupOverrides groupVisualOverrides, OfferOverrides offerVisualOverrides,
                      std::function<Vantor::VantTime()> now = Vantor::VantTime::Now);

    /// Tells the listeners that nothing was bought.
    void Refresh() override;
    bool HasActiveOffers(const PlacementMatcher&) const override { return true; }
    Vantor::Nullable<Vantor::VantTime> NearestOfferDeadline(const PlacementMatcher&) const override { return nullptr; }
    /// A group for each held group whose placement matches, each with every held offer, ending after the duration.
    ActiveOfferGroups GetActiveOffers(const PlacementMatcher& placementMatcher) const override;
    /// Not for a prototype: both throw `NotImplementedException`.
    ActiveOfferGroups GetActiveAndUsedOffers(const PlacementMatcher& placementMatcher) const override;
    ActiveOfferGroups GetItemsAtCooldown(const PlacementMatcher& placementMatcher) const override;
    /// Completes at once; it never fails.
    void PurchaseOffer(const GameLogic::QuilloryOfferInfo& offer, const GameLogic::QuilloryOfferGroupInfo& group,
                       OfferCompletion onCompletion, OfferFailure onFailure, OfferUnfinished onUnfinished) override;

private:
    std::vector<const GameLogic::QuilloryOfferGroupInfo*> _groups;
    std::vector<const GameLogic::QuilloryOfferInfo*> _offers;
    int32_t _offerDurationMinutes;
    GroupOverrides _groupOverrides;
    OfferOverrides _offerOverrides;
    std::function<Vantor::VantTime()> _now;
};

} // namespace Client
