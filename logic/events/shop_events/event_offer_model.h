// A player's states of the offers of one shop event, and the condition that makes an offer wait for another.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/shop_events/event_offer_info.h"
#include "sdk/features/activables/activable_precursor_condition.h"

namespace GameLogic {

class EventOfferModel final : public VantActivableState {
    VANT_DECLARE_FRIEND(EventOfferModel);

public:
    EventOfferModel() = default;
    explicit EventOfferModel(const EventOfferInfo& info) : Info(&info) {}

    EventOfferId ActivableId() const { return Info->EventOfferId; }
    const VantActivableParams& ActivableParams() const override { return *Info->ActivableParams; }
    AnyConfigKey TryGetActivableId() const override { return AnyConfigKey(ActivableId()); }

    /// Null while the config lacks the offer.
    Ptr<const EventOfferInfo> Info;

private:
    static Ptr<const EventOfferInfo> RetiredOffer(const VantMemberDeserializationFailureParams& failure);
};

class PlayerEventOfferModel final : public VantActivableSet<EventOfferId, EventOfferInfo, EventOfferModel> {
public:
    /// A null id marks a free place.
    static std::vector<int32_t> GetAvailablePlacementIndexes(const std::vector<EventOfferId>& offerPlacements);
    /// Starts the first of the offers that can start, one for each free place, and puts them there.
    void TryStartActivationCustom(PlayerModel& player, const std::vector<Ptr<const EventOfferInfo>>& offers,
                                  std::vector<EventOfferId>& offerPlacements);

private:
    Owned<EventOfferModel> CreateActivableState(const EventOfferInfo& info, IPlayerModelBase& player) const override;
};
VANT_DECLARE(PlayerEventOfferModel);

class EventShopOfferPrecursorCondition final : public VantActivablePrecursorCondition<EventOfferId> {
public:
    EventShopOfferPrecursorCondition() = default;
    EventShopOfferPrecursorCondition(EventId shopEventId, EventOfferId id, bool consumed, VantDuration delay)
        : VantActivablePrecursorCondition(id, consumed, delay), ShopEventId(shopEventId) {}

    EventId ShopEventId;

private:
    const IVantActivableSet* GetActivableSet(const IPlayerModelBase& player) const override;
};
VANT_DECLARE(EventShopOfferPrecursorCondition);

} // namespace GameLogic
