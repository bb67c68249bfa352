/*
 * Keeps the progress that board events and shop events share. Config is reached through
 * `CommonInfo`, which the derived state supplies, and the last seen values trail `Level` and
 * `Points` until one of the two marking methods catches them up.
 */
#include "logic/events/extendable_game_event.h"

#include "logic/events/event_currency_info.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(StaleExtensionPurchaseInfo, "Code.GameLogic.GameEvents",
    Member(1, EventId),
    Member(2, ClaimTime));

const ExtendableEventParams& ExtendableGameEventStateBase::ExtendableEventParams() const {
    return *CommonInfo().ExtendableEventParams;
}

const EventLevels& ExtendableGameEventStateBase::LevelSet() const {
    return *CommonInfo().Levels;
}

bool ExtendableGameEventStateBase::ReachedNextLevel() const {
    // If level 3 takes 50 points and `Level` is 2, exactly 50 is enough. At the last level the
    // answer is false however many points there are.
    return Points >= LevelSet().GetPointsAtLevel(Level + 1) && !LevelSet().MaxLevelReached(Level);
}

Nullable<int64_t> ExtendableGameEventStateBase::GetCurrency(const PlayerModel& player) const {
    if (!CommonInfo().HasCustomCurrency()) return nullptr;
    return player.Wallet->GetEventCurrencyCount(CommonInfo().EventCurrencyInfo->EventCurrencyId);
}

Nullable<VantDuration> ExtendableGameEventStateBase::GetRemainingTime(const PlayerModel& player) const {
    if (!LatestActivation) return VantDuration::Zero;
    if (!LatestActivation->EndAt) return nullptr;
    // Not clamped: five minutes after the end this gives minus five minutes.
    return *LatestActivation->EndAt - player.CurrentTime();
}

void ExtendableGameEventStateBase::OnStartedActivation(IPlayerModelBase& player) {
    ExtendableEventStateBase::OnStartedActivation(player);
    Level = 0;
    Points = 0;
    // Has to follow the two resets, since it copies their values.
    MarkPointsSeen();
}

void ExtendableGameEventStateBase::MarkLevelSeen() {
    // Takes the level's threshold, not `Points`. With 70 points at a level that starts at 50, the
    // last 20 still count as unseen.
    LastSeenPoints = LevelSet().GetPointsAtLevel(Level);
    LastSeenLevel = Level;
}

void ExtendableGameEventStateBase::MarkPointsSeen() {
    LastSeenPoints = Points;
    LastSeenLevel = Level;
}

} // namespace GameLogic
