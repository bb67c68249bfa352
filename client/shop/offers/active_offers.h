// The player's active offer groups and their offers as the views see them: each group with its config row, its latest
// activation, and each offer's price text and the purchases that it has left. A listing builds them anew from the
// player of that moment; a view that keeps a group keeps the object that it was given.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shop/offers/offer_price.h"
#include "logic/vocabulary.h"
#include "sdk/features/activables/activable_state.h"
#include "sdk/features/offers/offer_ids.h"

namespace GameLogic {
class IOfferGroupVisuals;
class IOfferVisuals;
struct QuilloryOfferGroupInfo;
struct QuilloryOfferInfo;
} // namespace GameLogic

namespace Client {

class IActiveOfferGroup;

class IActiveOffer {
public:
    virtual ~IActiveOffer() = default;

    virtual const IActiveOfferGroup& ParentGroup() const = 0;
    virtual const GameLogic::IOfferVisuals& Visuals() const = 0;
    virtual const GameLogic::QuilloryOfferInfo& Info() const = 0;
    /// 0 for an offer without a purchase limit, as for one that is used up.
    virtual int32_t AvailablePurchases() const = 0;
    virtual bool CanBePurchased() const = 0;
    /// The store's price, or the game currency and amount that pay; "0" in cooldown, or empty when not on sale.
    virtual const OfferPrice& PurchasePrice() const = 0;
};

/// An offer is handed out as a pointer that shares its group's ownership, so that it never outlives its group.
using ActiveOfferPtr = std::shared_ptr<const IActiveOffer>;

class IActiveOfferGroup {
public:
    virtual ~IActiveOfferGroup() = default;

    virtual Vantor::OfferPlacementId Placement() const = 0;
    /// Each keeps the group alive.
    virtual std::vector<ActiveOfferPtr> Offers() const = 0;
    virtual const GameLogic::IOfferGroupVisuals& Visuals() const = 0;
    virtual const GameLogic::QuilloryOfferGroupInfo& Group() const = 0;
    /// Null when the group's state has no activation.
    virtual const Vantor::Nullable<Vantor::ActivableActivation>& Activation() const = 0;
};

using ActiveOfferGroupPtr = std::shared_ptr<const IActiveOfferGroup>;
using ActiveOfferGroups = std::vector<ActiveOfferGroupPtr>;

using PlacementMatcher = std::function<bool(Vantor::OfferPlacementId)>;

namespace OffersExtensions {

/// The earliest end among the groups' activations; groups without an activation or an end are skipped.
Vantor::Nullable<Vantor::VantTime> NearestExpiryTime(const ActiveOfferGroups& groups);

} // namespace OffersExtensions

} // namespace Client
