/*
 * Runs a player's activables through their life, from start over consumption to end and
 * finalization, and works out what the player sees of them. The timing rules are left to
 * `VantActivableState`; the code here finds the state for an info and adds the set's hooks and
 * logging. Having no state is a normal case, which the `State...` helpers answer with false. While
 * a debug phase is set, the visible status follows that phase instead of the clock.
 */
#include "sdk/features/activables/activable_set.h"

#include "sdk/model/player/player_model_base.h"

namespace Vantor {
namespace {

using Status = VantActivableVisibleStatus;
using DebugPhase = VantActivableState::DebugPhase;

// Null stands both for having no schedule and for a schedule with no current or coming occasion.
Nullable<VantTimeRange> EnabledRangeAt(const VantActivableParams& params, PlayerLocalTime time) {
    if (!params.Schedule) return nullptr;
    if (const auto occasion = params.Schedule->TryGetCurrentOrNextEnabledOccasion(time)) return occasion->EnabledRange;
    return nullptr;
}

Status ActiveStatus(const VantActivableParams& params, const VantActivableState& state,
                    const IPlayerModelBase& player) {
    const VantActivableState::Activation& activation = *state.LatestActivation;
    // The occasion is looked up at the start of the activation, not at the present time. An
    // activation that outlasts its occasion therefore still shows the range it began in, not the
    // next one.
    const Nullable<VantTimeRange> range = EnabledRangeAt(params, activation.LocalStartedAt());
    const Nullable<VantTime> endingSoonAt = state.GetActivationEndingSoonStartsAtTime(player);

    // The boundary belongs to the later phase: if ending soon starts at 900 s, the status is
    // active at 899 s and ending soon at 900 s.
    if (endingSoonAt && player.CurrentTime() >= *endingSoonAt) {
        return {Status::EndingSoon{activation.StartedAt, *endingSoonAt, activation.EndAt, range}};
    }
    return {Status::Active{activation.StartedAt, endingSoonAt, activation.EndAt, range}};
}

Status ReviewStatus(const VantActivableParams& params, const VantActivableState& state,
                    const IPlayerModelBase& player) {
    const VantActivableState::Activation& activation = *state.LatestActivation;
    // `EndAt` is read without a check, so call this just for a state that is in review, as
    // `TryGetVisibleStatus` does.
    return {Status::InReview{activation.StartedAt, *activation.EndAt, state.GetActivationVisibilityEndsAtTime(player),
                             EnabledRangeAt(params, activation.LocalStartedAt())}};
}

// Apart from the preview, the phases with a status read the latest activation, which
// `DebugForceSetPhase` makes sure exists.
Nullable<Status> DebugStatus(const VantActivableState& state, VantTime now) {
    const auto forced = [](auto phase) { return Status{.Phase = phase, .IsDebugStatus = true}; };
    const auto& activation = state.LatestActivation;

    switch (state.Debug->Phase) {
        case DebugPhase::Preview:
            // The range moves along with the clock: at 50 s it runs from 51 s to 52 s, so the
            // announced start stays one second ahead.
            return forced(Status::InPreview{{now + VantDuration::FromSeconds(1), now + VantDuration::FromSeconds(2)}});
        case DebugPhase::Active:
            return forced(Status::Active{activation->StartedAt, nullptr, activation->EndAt, nullptr});
        case DebugPhase::EndingSoon:
            return forced(Status::EndingSoon{activation->StartedAt, activation->StartedAt, activation->EndAt, nullptr});
        case DebugPhase::Review:
            // If the activation has no end, its start is shown as the end.
            return forced(Status::InReview{activation->StartedAt, activation->EndAt.ValueOr(activation->StartedAt),
                                           nullptr, nullptr});
        default: return nullptr;
    }
}

} // namespace

bool IVantActivableSet::CanStartActivation(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
    const VantActivableState* state = FindState(info);
    if (!CustomCanStartActivation(info, player)) return false;
    // Without a state there is no history to count or cool down from, so the params decide alone.
    // An existing state applies its own rules.
    return state ? state->CanStartActivation(player) : info.ActivableParams->ConditionsAreFulfilled(player);
}

bool IVantActivableSet::TryStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {
    if (!CanStartActivation(info, player)) return false;
    ForceStartActivation(info, player);
    return true;
}

void IVantActivableSet::ForceStartActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {
    // The state is obtained before the first hook runs, so both hooks find it in place. No
    // conditions are checked here; `TryStartActivation` does that beforehand.
    VantActivableState& state = EnsureHasState(info, player);
    OnJustBeforeStartActivation(info, player);
    state.ForceStartActivation(player);
    OnStartedActivation(info, player);
    player.Log.Debug("Started activation for {ActivableId}", state.TryGetActivableId());
}

bool IVantActivableSet::IsInPreview(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
    const VantActivableState* state = FindState(info);
    const VantActivableParams& params = *info.ActivableParams;
    if (!params.Schedule) return false;

    const VantTime now = player.CurrentTime();
    const auto occasion = params.Schedule->TryGetCurrentOrNextEnabledOccasion(player.GetCurrentLocalTime());
    if (!occasion || !occasion->IsPreviewedAt(now)) return false;

    const VantTime start = occasion->EnabledRange.Start;
    // Conditions are judged for the start of the occasion, because the schedule would refuse the
    // present time. With now at 90 s and a start at 100 s, the question is whether the activable
    // could start at 100 s.
    if (!state) return params.ConditionsAreFulfilledAt(player, start);
    // An earlier activation that is still running or in review takes precedence over the preview
    // of the next occasion.
    return !state->HasOngoingActivation(now) && !state->IsInReview(now) && state->CanStartActivationAt(player, start);
}

bool IVantActivableSet::IsActive(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
    return StateIsActive(FindState(info), player);
}

bool IVantActivableSet::IsInReview(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
    return StateIsInReview(FindState(info), player);
}

Nullable<Status> IVantActivableSet::TryGetVisibleStatus(const IVantActivableInfo& info,
                                                        const IPlayerModelBase& player) const {
    const VantActivableState* state = FindState(info);
    if (state && state->Debug) return DebugStatus(*state, player.CurrentTime());

    const VantActivableParams& params = *info.ActivableParams;
    const PlayerLocalTime now = player.GetCurrentLocalTime();
    if (StateIsActive(state, player)) return ActiveStatus(params, *state, player);
    // The range can be read unchecked: `IsInPreview` has just found an occasion for the same local
    // time.
    if (IsInPreview(info, player)) return Status{Status::InPreview{*EnabledRangeAt(params, now)}};
    if (StateIsInReview(state, player)) return ReviewStatus(params, *state, player);
    // Tentative means that the activable could start now but has not been started.
    if (CanStartActivation(info, player)) return Status{Status::Tentative{EnabledRangeAt(params, now)}};
    return nullptr;
}

bool IVantActivableSet::TryConsume(const IVantActivableInfo& info, IPlayerModelBase& player) {
    return ConsumeState(FindState(info), player);
}

void IVantActivableSet::ForceEndActivation(const IVantActivableInfo& info, IPlayerModelBase& player) {
    EndState(FindState(info), player);
}

bool IVantActivableSet::CanBeFinalized(const IVantActivableInfo& info, const IPlayerModelBase& player) const {
    return StateCanBeFinalized(FindState(info), player);
}

bool IVantActivableSet::TryFinalize(const IVantActivableInfo& info, IPlayerModelBase& player) {
    return FinalizeState(FindState(info), player);
}

int32_t IVantActivableSet::TryAdjustEachActivation(IPlayerModelBase& player) {
    int32_t adjustedCount = 0;
    for (VantActivableState* state : AllStates()) {
        // States that needed no change are neither counted nor logged.
        if (!state->TryAdjustActivation(player)) continue;
        ++adjustedCount;
        player.Log.Debug("Adjusted activation of {ActivableId}", state->TryGetActivableId());
    }
    return adjustedCount;
}

void IVantActivableSet::DebugForceSetPhase(const IVantActivableInfo& info, IPlayerModelBase& player,
                                           Nullable<DebugPhase> phase) {
    VantActivableState& state = EnsureHasState(info, player);
    if (!phase) {
        player.Log.Debug("Unsetting debug phase for {ActivableId}", state.TryGetActivableId());
        // Just an activation under a debug phase is ended here; an ordinary one keeps running.
        // Skipping the cooldown leaves the activable free to start again without that wait.
        if (state.Debug) state.ForceEndActivation(player, /*skipCooldown=*/true);
        state.Debug = nullptr;
        return;
    }

    player.Log.Debug("Setting debug phase {Phase} for {ActivableId}", *phase, state.TryGetActivableId());
    // These two phases need a running activation, while the code below ends the one it finds.
    if (phase == DebugPhase::Active || phase == DebugPhase::EndingSoon)
        return ForceActivePhase(info, state, player, *phase);

    // The phases that follow an activation need one that has ended.
    if (phase != DebugPhase::Preview && !state.LatestActivation) {
        state.ForceStartDebugEndlessActivation(player);
        OnStartedActivation(info, player);
    }
    state.Debug = VantActivableState::DebugState{*phase};
    state.ForceEndActivation(player, /*skipCooldown=*/true);
}

void IVantActivableSet::ForceActivePhase(const IVantActivableInfo& info, VantActivableState& state,
                                         IPlayerModelBase& player, DebugPhase phase) {
    // When debugging is already under way, changing the phase is enough: no new activation starts
    // and no hooks run.
    if (state.LatestActivation && state.Debug) {
        state.Debug->Phase = phase;
        return;
    }
    // An ordinary activation is ended and then finalized before the debug one begins, so that
    // `OnFinalizedActivation` can still deal with it.
    if (state.LatestActivation) {
        state.ForceEndActivation(player, /*skipCooldown=*/true);
        FinalizeState(&state, player);
    }

    OnJustBeforeStartActivation(info, player);
    state.Debug = VantActivableState::DebugState{phase};
    state.ForceStartDebugEndlessActivation(player);
    OnStartedActivation(info, player);
}

bool IVantActivableSet::StateIsActive(const VantActivableState* state, const IPlayerModelBase& player) {
    return state && state->IsActive(player);
}

bool IVantActivableSet::StateIsInReview(const VantActivableState* state, const IPlayerModelBase& player) {
    return state && state->IsInReview(player.CurrentTime());
}

bool IVantActivableSet::StateCanBeFinalized(const VantActivableState* state, const IPlayerModelBase& player) {
    return state && state->CanBeFinalized(player);
}

bool IVantActivableSet::ConsumeState(VantActivableState* state, IPlayerModelBase& player) {
    if (!state || !state->TryConsume(player)) return false;
    player.Log.Debug("Consumed {ActivableId}", state->TryGetActivableId());
    return true;
}

void IVantActivableSet::EndState(VantActivableState* state, IPlayerModelBase& player) {
    if (!state) return;
    // Unlike the debug paths, a regular forced end lets the cooldown apply.
    state->ForceEndActivation(player, /*skipCooldown=*/false);
    player.Log.Debug("Force-ended activation of {ActivableId}", state->TryGetActivableId());
}

bool IVantActivableSet::FinalizeState(VantActivableState* state, IPlayerModelBase& player) {
    // False covers both a missing state and one that refuses to be finalized. The hook below
    // therefore runs just after a finalization that took place.
    if (!state || !state->TryFinalize(player)) return false;
    player.Log.Debug("Finalized {ActivableId}", state->TryGetActivableId());
    OnFinalizedActivation(*state, player);
    return true;
}

} // namespace Vantor
