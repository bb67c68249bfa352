// A player's state of a shop event. Levels pay as they are claimed, and the currency that is left at the end is changed
// into coins, one for one, when the player resolves the event.
#pragma once

#include <vector>

#include "logic/events/shop_events/event_offer_model.h"
#include "logic/events/shop_events/shop_event_info.h"

namespace GameLogic {

class BoardEventModel;

class ShopEventModel final : public ExtendableGameEventState<ShopEventInfo> {
    VANT_DECLARE_FRIEND(ShopEventModel);

public:
    using ExtendableGameEventState::ExtendableGameEventState;

    /// Starts every offer that can start, in shop order, whether or not the event is active.
    void RefreshOffers(PlayerModel& player);
    /// The caller takes the price. Returns the offer's rewards, which are granted only if the offer is active.
    RewardList PurchaseEventShopOffer(EventOfferId offerId, PlayerModel& player);
    void ExpireEventShopOffer(EventOfferId offerId, PlayerModel& player);

    /// Takes and pays the next level without looking at the points. Returns what was paid.
    RewardList ConsumeCurrentLevel(PlayerModel& player);
    /// Claims every level that the points reach, and notes that the player has seen the points.
    void UpdateEventSeenState(PlayerModel& player);

    void CheckCanBeResolved(const PlayerModel& player);
    /// The coins that `Resolve` would pay now.
    Shared<const PlayerReward> GetCurrencyConversionReward(const PlayerModel& player) const;
    /// Changes the leftover currency into coins, and reports the event as resolved.
    void Resolve(PlayerModel& player);

    /// The first of the hinted board events that is active, or null.
    const BoardEventModel* TryGetHintedBoardEventActive(const PlayerModel& player) const;

    PlayerEventOfferModel EventOffers;

private:
    void OnStartedActivation(IPlayerModelBase& player) override;
    void Finalize(IPlayerModelBase& player) override;

    const EventOfferInfo& GetOffer(EventOfferId offerId) const;
    /// A state that was saved while the config lacked its offer has lost the key, and gets it back with the offer.
    void ReattachReturnedOffers();
};

class PlayerShopEventsModel final : public ExtendableEventSet<EventId, ShopEventInfo, ShopEventModel> {
public:
    void OnGameTick(PlayerModel& player);

    /// Also those of board events.
    std::vector<StaleExtensionPurchaseInfo> StaleExtensionPurchaseInfos;

private:
    Owned<ShopEventModel> CreateActivableState(const ShopEventInfo& info, IPlayerModelBase& player) const override;
};
VANT_DECLARE(PlayerShopEventsModel);

} // namespace GameLogic
