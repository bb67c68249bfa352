// The views' window onto the player's offer groups. It lists the groups of a placement with their price texts and
// remaining purchases, keeps the groups refreshed, and buys an offer: one for real money through an order that the
// server prepares and then the store, one for a game currency through a single action. Views rebuild on
// `OffersSetUpdated`. `OffersManager` is a component of the main scene.
#pragma once

#include <map>
#include <string_view>

#include "client/app/singleton.h"
#include "client/shop/offers/active_offers.h"
#include "client/shop/purchase_result.h"
#include "sdk/core/events/event.h"
#include "sdk/core/events/subscription.h"
#include "sdk/features/purchases/in_app_product_id.h"

namespace Client {

class IPurchaseManager;

class IOffersManager {
public:
    using OfferCompletion =
        std::function<void(const GameLogic::QuilloryOfferInfo&, const GameLogic::QuilloryOfferGroupInfo&)>;
    using OfferFailure = std::function<void(const PurchaseResult&)>;
    /// A store purchase that ended without a result: deferred, a duplicate, or one that could not be read.
    using OfferUnfinished = std::function<void(UnfinishedPurchaseReason)>;

    virtual ~IOffersManager() = default;

    /// Refreshes the player's offer groups when they need it.
    virtual void Refresh() = 0;
    virtual bool HasActiveOffers(const PlacementMatcher& placementMatcher) const = 0;
    /// The earliest visibility end among the matching active groups.
    virtual Vantor::Nullable<Vantor::VantTime> NearestOfferDeadline(const PlacementMatcher& placementMatcher) const = 0;
    /// Offers that are only shown, because the player meets their conditions, have no price and no purchases.
    virtual ActiveOfferGroups GetActiveOffers(const PlacementMatcher& placementMatcher) const = 0;
    /// As `GetActiveOffers`, with every offer priced and counted.
    virtual ActiveOfferGroups GetActiveAndUsedOffers(const PlacementMatcher& placementMatcher) const = 0;
    virtual ActiveOfferGroups GetItemsAtCooldown(const PlacementMatcher& placementMatcher) const = 0;
    /// At most one of the handlers is called, and never before this returns.
    virtual void PurchaseOffer(const GameLogic::QuilloryOfferInfo& offer,
                               const GameLogic::QuilloryOfferGroupInfo& group, OfferCompletion onCompletion,
                               OfferFailure onFailure, OfferUnfinished onUnfinished = {}) = 0;

    /// True after an offer was bought, false after a refresh.
    Vantor::Event<bool> OffersSetUpdated;
};

/// The queries for one placement.
namespace OffersExtensions {

PlacementMatcher Matching(Vantor::OfferPlacementId placement);
inline bool HasActiveOffers(const IOffersManager& offers, Vantor::OfferPlacementId placement) {
    return offers.HasActiveOffers(Matching(placement));
}
inline Vantor::Nullable<Vantor::VantTime> NearestOfferDeadline(const IOffersManager& offers,
                                                               Vantor::OfferPlacementId placement) {
    return offers.NearestOfferDeadline(Matching(placement));
}
inline ActiveOfferGroups GetActiveOffers(const IOffersManager& offers, Vantor::OfferPlacementId placement) {
    return offers.GetActiveOffers(Matching(placement));
}
inline ActiveOfferGroups GetActiveAndUsedOffers(const IOffersManager& offers, Vantor::OfferPlacementId placement) {
    return offers.GetActiveAndUsedOffers(Matching(placement));
}
inline ActiveOfferGroups GetItemsAtCoolDown(const IOffersManager& offers, Vantor::OfferPlacementId placement) {
    return offers.GetItemsAtCooldown(Matching(placement));
}

} // namespace OffersExtensions

/// The placements that the game's views show.
namespace OfferPlacements {

inline constexpr std::string_view OffersPopup = "OffersPopup";
inline constexpr std::string_view GarageShop = "GarageShop";
inline constexpr std::string_view GarageShopFlash = "GarageShopFlash";
inline constexpr std::string_view SeasonalEventExtendPopup = "SeasonalEventExtendPopup";

} // namespace OfferPlacements

class OffersManager : public Singleton<OffersManager>, public IOffersManager {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, refreshIntervalInSeconds, 5.0f)

public:
    /// The manager that views use: the scene's, or the stand-in that a test has put in its place.
    static IOffersManager& Offers();
    /// For tests of the manager's callers; null puts the scene's manager back.
    static void ReplaceOffersManager(IOffersManager* standIn);

    void Refresh() override;
    void ManualRefreshOffers() { Refresh(); }
    bool HasActiveOffers(const PlacementMatcher& placementMatcher) const override;
    Vantor::Nullable<Vantor::VantTime> NearestOfferDeadline(const PlacementMatcher& placementMatcher) const override;
    ActiveOfferGroups GetActiveOffers(const PlacementMatcher& placementMatcher) const override;
    ActiveOfferGroups GetActiveAndUsedOffers(const PlacementMatcher& placementMatcher) const override;
    ActiveOfferGroups GetItemsAtCooldown(const PlacementMatcher& placementMatcher) const override;
    void PurchaseOffer(const GameLogic::QuilloryOfferInfo& offer, const GameLogic::QuilloryOfferGroupInfo& group,
                       OfferCompletion onCompletion, OfferFailure onFailure,
                       OfferUnfinished onUnfinished = {}) override;

    /// Offer purchases that wait for the store's result.
    std::size_t NumPendingOffers() const { return _pendingOffers.size(); }

protected:
    void Start() override;
    void OnBeingDestroyed() override;

private:
    Engine::Routine RefreshRoutine();
    struct PendingOffer {
        std::function<void(const PurchaseResult&)> OnResult;
        OfferUnfinished OnUnfinished;
    };

    Engine::Routine AwaitOrderThenBuy(const GameLogic::QuilloryOfferInfo* offer,
                                      const GameLogic::QuilloryOfferGroupInfo* group, OfferCompletion onCompletion,
                                      OfferFailure onFailure, OfferUnfinished onUnfinished);
    void OnPurchaseComplete(const PurchaseResult& result);
    void OnPurchaseEndedWithoutResult(const Vantor::InAppProductId& product, UnfinishedPurchaseReason reason);

    /// One waiting purchase per product: a new one replaces the handler of an earlier one that never ended.
    std::map<Vantor::InAppProductId, PendingOffer> _pendingOffers;
    Vantor::Subscriptions _purchaseEvents;
};

} // namespace Client
