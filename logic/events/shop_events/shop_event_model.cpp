/*
 * Runs a shop event for a player, from its start to the conversion of leftover currency. Starting
 * introduces the currencies and tries to start the offers, which are tried again after each
 * purchase, expiry and game tick. UpdateEventSeenState turns points into levels and pays them one
 * at a time. Finalize works out whether there is something to resolve, and Resolve swaps the
 * remaining currency for coins.
 */
#include "logic/events/shop_events/shop_event_model.h"

#include <algorithm>

#include "logic/events/board_events/board_event_model.h"
#include "logic/events/event_currency_info.h"
#include "logic/events/event_reports.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/text/format.h"
#include "sdk/features/activables/activable_attributes.h"

namespace GameLogic {

VANT_CLASS(ShopEventModel, "Code.GameLogic.GameEvents",
    Base(ExtendableEventStateBase),
    TypeCode(3),
    Member(1, ActivableId),
    Member(2, EventOffers),
    Member(4, Level),
    Member(5, Points),
    Member(6, LastSeenPoints),
    Member(7, LastSeenLevel),
    Member(12, CanBeResolved),
    OnDeserialized(ReattachReturnedOffers));

VANT_CLASS(PlayerShopEventsModel, "Code.GameLogic.GameEvents",
    Base(ExtendableEventSet<EventId, ShopEventInfo, ShopEventModel>),
    TypeCode(3),
    Attribute(VantActivableSetAttribute::Of<Self>(ShopEventInfo::KindId)),
    Member(1, StaleExtensionPurchaseInfos));

void ShopEventModel::OnStartedActivation(IPlayerModelBase& playerBase) {
    PlayerModel& player = Cast<PlayerModel>(playerBase);
    ExtendableGameEventState::OnStartedActivation(player);
    player.Wallet->IntroduceEventCurrencies(*this);
    player.ProgressState->AddEventStarted(ActivableId.ToString());
    RefreshOffers(player);
}

void ShopEventModel::Finalize(IPlayerModelBase& player) {
    CheckCanBeResolved(Cast<PlayerModel>(player));
    EventOffers.TryFinalizeEach(Info()->EventShopOfferInfos.OrEmpty(), player);
}

const EventOfferInfo& ShopEventModel::GetOffer(EventOfferId offerId) const {
    const Ptr<const EventOfferInfo> offer = Info()->TryGetOffer(offerId);
    if (!offer) throw InvalidOperationException(Format("Shop event {0} has no offer {1}", ActivableId, offerId));
    return *offer;
}

void ShopEventModel::ReattachReturnedOffers() {
    // Runs after loading, and reads Info() only once the state is known to be valid. An offer that
    // was missing from the config and is back gets its null Info replaced; the other states found
    // are pointed at their current entries too.
    if (!IsValidState()) return;
    for (const auto& offer : Info()->EventShopOfferInfos.OrEmpty()) {
        if (EventOfferModel* state = EventOffers.TryGetState(*offer)) state->Info = &*offer;
    }
}

void ShopEventModel::RefreshOffers(PlayerModel& player) {
    EventOffers.TryStartActivationForEach(Info()->EventShopOfferInfos.OrEmpty(), player);
}

RewardList ShopEventModel::PurchaseEventShopOffer(EventOfferId offerId, PlayerModel& player) {
    const EventOfferInfo& offer = GetOffer(offerId);
    if (EventOffers.TryConsume(offer, player)) {
        GrantRewards(offer.Rewards.OrEmpty(), player, AnalyticsContext::ForEvent(ActivableId, offerId));
    }
    // A consumed offer can be the precursor of another, so the offers are tried again after the
    // consumption.
    RefreshOffers(player);
    return offer.Rewards.OrEmpty();
}

void ShopEventModel::ExpireEventShopOffer(EventOfferId offerId, PlayerModel& player) {
    EventOffers.ForceEndActivation(GetOffer(offerId), player);
    RefreshOffers(player);
}

RewardList ShopEventModel::ConsumeCurrentLevel(PlayerModel& player) {
    // Level counts the levels already paid, so GetLevel returns the next entry: the first one at
    // Level 0. Points are not compared here, which leaves it to the caller to know that the level
    // is reached. At the end of a linear track nothing changes.
    const Ptr<const EventLevelInfo> reached = LevelSet().GetLevel(Level);
    if (!reached) return {};

    GrantRewards(reached->Rewards.OrEmpty(), player, AnalyticsContext::None());
    ++Level;
    MarkLevelSeen();
    return reached->Rewards.OrEmpty();
}

void ShopEventModel::UpdateEventSeenState(PlayerModel& player) {
    // The number of levels is fixed before the first is paid. With levels at 10, 30 and 60 points,
    // Level 1 and 60 points make two calls.
    for (int32_t left = LevelSet().TryGetLevelAtPoints(Points) - Level; left > 0; --left) ConsumeCurrentLevel(player);
    MarkPointsSeen();
}

void ShopEventModel::CheckCanBeResolved(const PlayerModel& player) {
    const auto isUnresolved = [&](const VantRef<BoardEventInfo>& info) {
        const BoardEventModel* state = player.BoardEvents->TryGetState(*info);
        return state && state->CanBeResolved;
    };
    // Hinted board events go first: with 40 left and one of them still resolvable, this is false
    // until it is worked out again. A missing balance counts as 0, and a board event without a
    // state does not block.
    CanBeResolved = GetCurrency(player).ValueOr(0) > 0 &&
                    std::ranges::none_of(Info()->HintedBoardEventInfos.OrEmpty(), isUnresolved);
}

Shared<const PlayerReward> ShopEventModel::GetCurrencyConversionReward(const PlayerModel& player) const {
    // One coin for each unit left, so 250 gives 250 coins.
    const auto coins = static_cast<int32_t>(GetCurrency(player).ValueOr(0));
    return MakeShared<RewardCoins>(coins, CurrencySource::GameEventEndedCurrencyConversion);
}

void ShopEventModel::Resolve(PlayerModel& player) {
    if (const Nullable<int64_t> leftover = GetCurrency(player)) {
        // Worked out before the payment, because it reads the balance that the payment takes away.
        const Shared<const PlayerReward> coins = GetCurrencyConversionReward(player);
        const AnalyticsContext context = AnalyticsContext::ForEvent(ActivableId);
        player.Wallet->TryToPayCost(EventCurrencyCost(Info()->EventCurrencyInfo->EventCurrencyId, *leftover),
                                    CurrencySink::GameEventEndedCurrencyConversion, ItemType::None, context);
        coins->Consume(player, &context);
    }
    // Reached without a balance too, so the event is reported as resolved even when there was
    // nothing to convert.
    CanBeResolved = false;
    ReportEventState(player, ActivableId, GameEventState::Resolved);
}

const BoardEventModel* ShopEventModel::TryGetHintedBoardEventActive(const PlayerModel& player) const {
    for (const auto& info : Info()->HintedBoardEventInfos.OrEmpty()) {
        const BoardEventModel* state = player.BoardEvents->TryGetState(*info);
        if (state && state->IsActive(player)) return state;
    }
    return nullptr;
}

void PlayerShopEventsModel::OnGameTick(PlayerModel& player) {
    // A precursor's delay runs out with time and not through a purchase, so waiting offers have to
    // be tried on each tick.
    for (ShopEventModel* state : GetStates()) state->RefreshOffers(player);
}

Owned<ShopEventModel> PlayerShopEventsModel::CreateActivableState(const ShopEventInfo& info, IPlayerModelBase&) const {
    return MakeOwned<ShopEventModel>(info);
}

} // namespace GameLogic
