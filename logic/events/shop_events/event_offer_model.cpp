/*
 * Holds a player's offer states for a shop event and the ways to start and look them up.
 * TryStartActivationCustom fills free places from a list of offers, and a precursor condition
 * reaches the offer it waits for through the player's state of the named event. A saved state
 * whose offer is no longer found loads with a null Info, which
 * ShopEventModel::ReattachReturnedOffers can fill in again.
 */
#include "logic/events/shop_events/event_offer_model.h"

#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace GameLogic {

VANT_CLASS(EventOfferModel, "Code.GameLogic.GameEvents",
    Base(VantActivableState),
    TypeCode(4),
    Member(1, Info, OnFailure(&Self::RetiredOffer)));

VANT_CLASS(PlayerEventOfferModel, "Code.GameLogic.GameEvents",
    Base(VantActivableSet<EventOfferId, EventOfferInfo, EventOfferModel>),
    TypeCode(4));

VANT_CLASS(EventShopOfferPrecursorCondition, "Code.GameLogic.GameEvents",
    Base(VantActivablePrecursorCondition<EventOfferId>),
    TypeCode(2),
    Member(4, ShopEventId));

Ptr<const EventOfferInfo> EventOfferModel::RetiredOffer(const VantMemberDeserializationFailureParams& failure) {
    // The failure arrives as a stored exception, and rethrowing it lets the catch clause pick by
    // type.
    try {
        std::rethrow_exception(failure.Exception);
    } catch (const InvalidOperationException&) {
        // The key was read and not found. Bytes that are no key at all fail in other ways, which pass through.
        return nullptr;
    }
}

std::vector<int32_t> PlayerEventOfferModel::GetAvailablePlacementIndexes(
    const std::vector<EventOfferId>& offerPlacements) {
    std::vector<int32_t> indexes;
    for (int32_t index = 0; index < std::ssize(offerPlacements); ++index) {
        // The places A, null, B, null give the indexes 1 and 3.
        if (!offerPlacements[index]) indexes.push_back(index);
    }
    return indexes;
}

void PlayerEventOfferModel::TryStartActivationCustom(PlayerModel& player,
                                                     const std::vector<Ptr<const EventOfferInfo>>& offers,
                                                     std::vector<EventOfferId>& offerPlacements) {
    const std::vector<int32_t> places = GetAvailablePlacementIndexes(offerPlacements);

    // All are chosen before any starts, since a start can change what may start.
    std::vector<Ptr<const EventOfferInfo>> chosen;
    for (const auto offer : offers) {
        // The size test keeps a place for each chosen offer, so places[i] below stays in range.
        // With places 1 and 3 free and X, Y and Z able to start, X goes to 1, Y to 3, and Z is
        // left out.
        if (chosen.size() < places.size() && CanStartActivation(*offer, player)) chosen.push_back(offer);
    }

    for (size_t i = 0; i < chosen.size(); ++i) {
        offerPlacements[places[i]] = chosen[i]->EventOfferId;
        ForceStartActivation(*chosen[i], player);
        CLog::Log("Start custom activation for {0}", chosen[i]->EventOfferId);
    }
}

Owned<EventOfferModel> PlayerEventOfferModel::CreateActivableState(const EventOfferInfo& info,
                                                                   IPlayerModelBase&) const {
    return MakeOwned<EventOfferModel>(info);
}

const IVantActivableSet* EventShopOfferPrecursorCondition::GetActivableSet(const IPlayerModelBase& player) const {
    // Looked up anew at each call. A player without a state for the event has no offers to search,
    // hence the null.
    const ShopEventModel* shopEvent = Cast<PlayerModel>(player).ShopEvents->TryGetState(ShopEventId);
    return shopEvent ? &shopEvent->EventOffers : nullptr;
}

} // namespace GameLogic
