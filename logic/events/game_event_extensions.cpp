/*
 * Answers the HUD's questions by looking up an event's visible status in the player's set for that
 * kind of event, then sorting it by phase. The `StatusOf` overloads hide which set is asked, so
 * the public overloads differ only in the type of info they take. The generators first check that
 * the feature is open to the player and then walk the config, adding shop and board events that
 * wait to be resolved.
 */
#include "logic/events/game_event_extensions.h"

#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"

namespace GameLogic::GameEventExtensions {
namespace {

using Status = VantActivableVisibleStatus;

// Null if the config has no row for the feature; the callers then treat it as neither in preview
// nor unlocked.
const GameFeatureSetting* GameEventsFeature(const PlayerModel& player) {
    return player.Config().GameFeatures.TryGetValue(GameFeatureId::GameEvents);
}

Nullable<Status> StatusOf(const BoardEventInfo& info, const PlayerModel& player) {
    return player.BoardEvents->TryGetVisibleStatus(info, player);
}

Nullable<Status> StatusOf(const ShopEventInfo& info, const PlayerModel& player) {
    return player.ShopEvents->TryGetVisibleStatus(info, player);
}

Nullable<Status> StatusOf(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    return player.GarageCleanupEvents->TryGetVisibleStatus(info, player);
}

template <class... Phases>
bool IsIn(const Nullable<Status>& status) {
    // A missing status is in no phase, so the answer is false without a look at `Phases`.
    // Otherwise one match is enough.
    return status && (status->Is<Phases>() || ...);
}

// Null means that there is nothing to count down to: the event has no visible status, its phase is
// not among these four, or the phase carries no end.
Nullable<VantTime> CountdownTarget(const Nullable<Status>& status) {
    if (!status) return nullptr;
    if (const auto* preview = status->As<Status::InPreview>()) return preview->ScheduleEnabledRange.Start;
    if (const auto* active = status->As<Status::Active>()) return active->ActivationEndsAt;
    if (const auto* endingSoon = status->As<Status::EndingSoon>()) return endingSoon->ActivationEndsAt;
    if (const auto* review = status->As<Status::InReview>()) return review->VisibilityEndsAt;
    return nullptr;
}

// A preview needs an intro popup to show, and a review needs a state that requests an extension.
// Other phases are shown, except a tentative one.
bool IsShownForItsPhase(const BoardEventInfo& info, const BoardEventModel* state, const Status& status) {
    if (status.Is<Status::InPreview>()) return info.HasIntroPopup();
    if (status.Is<Status::InReview>()) return state && state->RequestExtension;
    return !status.Is<Status::Tentative>();
}

} // namespace

bool GameEventsInPreview(const PlayerModel& player) {
    const GameFeatureSetting* feature = GameEventsFeature(player);
    return feature && feature->IsFeatureInPreview(player);
}

bool GameEventsUnlocked(const PlayerModel& player) {
    const GameFeatureSetting* feature = GameEventsFeature(player);
    return feature && feature->IsFeatureUnlocked(player);
}

bool GameEventsVisible(const PlayerModel& player) {
    return GameEventsInPreview(player) || GameEventsUnlocked(player);
}

// The body runs only as the caller iterates, so `player` must outlive the generator, and even the
// feature check waits for the first step.
Generator<Ptr<const BoardEventInfo>> GetVisibleBoardEvents(const PlayerModel& player) {
    if (!GameEventsVisible(player)) co_return;

    for (const BoardEventInfo& info : player.Config().BoardEvents.Values()) {
        const Nullable<Status> status = StatusOf(info, player);
        if (!status || !info.HasHudButton()) continue;

        // Null if the player has no state for this event, so each use below tests it first.
        const BoardEventModel* state = player.BoardEvents->TryGetState(info);
        if (IsShownForItsPhase(info, state, *status)) co_yield &info;
        if (state && state->CanBeResolved) co_yield state->Info();
    }
}

Generator<Ptr<const ShopEventInfo>> GetVisibleShopEvents(const PlayerModel& player) {
    if (!GameEventsVisible(player)) co_return;

    for (const ShopEventInfo& info : player.Config().ShopEvents.Values()) {
        const Nullable<Status> status = StatusOf(info, player);
        if (status && !status->Is<Status::Tentative>() && info.HasHudButton()) co_yield &info;

        // Asked regardless of status and HUD button, so a shop event that is no longer visible
        // still comes up while it can be resolved.
        const ShopEventModel* state = player.ShopEvents->TryGetState(info);
        if (state && state->CanBeResolved) co_yield state->Info();
    }
}

Generator<Ptr<const GarageCleanupEventInfo>> GetVisibleGarageCleanupEvents(const PlayerModel& player) {
    // Garage cleanup has its own feature check, so `GameEventsVisible` plays no part here, and a
    // preview of that feature is not enough.
    if (!PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player)) co_return;

    for (const GarageCleanupEventInfo& info : player.Config().GarageCleanupEvents.Values()) {
        // Review is left out, so the event drops off the list once its active time is over.
        const bool isCurrent = IsIn<Status::InPreview, Status::Active, Status::EndingSoon>(StatusOf(info, player));
        if (isCurrent && info.HasHudButton()) co_yield &info;
    }
}

Nullable<VantTime> GetActivationStartOrEnd(const BoardEventInfo& info, const PlayerModel& player) {
    return CountdownTarget(StatusOf(info, player));
}

Nullable<VantTime> GetActivationStartOrEnd(const ShopEventInfo& info, const PlayerModel& player) {
    return CountdownTarget(StatusOf(info, player));
}

Nullable<VantTime> GetActivationStartOrEnd(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    return CountdownTarget(StatusOf(info, player));
}

bool IsEndingSoon(const BoardEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::EndingSoon>(StatusOf(info, player));
}

bool IsEndingSoon(const ShopEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::EndingSoon>(StatusOf(info, player));
}

bool IsEndingSoon(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::EndingSoon>(StatusOf(info, player));
}

bool IsInPreview(const BoardEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::InPreview>(StatusOf(info, player));
}

bool IsInPreview(const ShopEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::InPreview>(StatusOf(info, player));
}

bool IsInPreview(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    return IsIn<Status::InPreview>(StatusOf(info, player));
}

bool HasActiveShop(const BoardEventInfo& info, const PlayerModel& player) {
    // The reference is optional and has to be tested before it is followed; an event without one
    // has no active shop.
    return info.HintedShopEvent && player.ShopEvents->IsActive(info.HintedShopEvent->ActivableId(), player);
}

} // namespace GameLogic::GameEventExtensions
