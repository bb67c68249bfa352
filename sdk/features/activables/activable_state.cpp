/*
 * Runs one activable's life cycle for one player: start, consumption, end, cooldown, review and
 * finalization. Phases are not stored but worked out from the times in `LatestActivation`, the
 * current time and the params, so an activation expires without any call. Starting fixes the end
 * and cooldown times; consuming, ending and adjusting may rewrite them later. The running totals
 * outlive each activation and feed the limits. Forced operations skip the checks that their `Try`
 * counterparts make first, and starts, consumptions and finalizations are reported to the server
 * listener.
 */
#include "sdk/features/activables/activable_state.h"

#include "sdk/features/activables/activable_repository.h"
#include "sdk/features/schedules/vant_schedule.h"
#include "sdk/model/player/player_listeners.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(VantActivableStateStorage::DebugState, "Vantor.Core.Activables",
    Named("VantActivableState.DebugState"),
    Member(1, Phase));

// The tags follow no sequence and 4 is absent, so check the whole list before giving a new member
// its tag.
VANT_STRUCT(ActivableActivation, "Vantor.Core.Activables",
    Named("VantActivableState.Activation"),
    Member(1, UtcOffset),
    Member(2, StartedAt),
    Member(3, EndAt),
    Member(8, EndedExplicitly),
    Member(6, CooldownEndAt),
    Member(5, NumConsumed),
    Member(7, IsFinalized));

VANT_ABSTRACT(VantActivableStateStorage, "Vantor.Core.Activables",
    ReservedMembers(100, 200),
    Member(100, NumActivated),
    Member(101, TotalNumConsumed),
    Member(103, NumFinalized),
    Member(102, LatestActivation),
    Member(104, Debug));

VANT_ABSTRACT(VantActivableState, "Vantor.Core.Activables",
    Base(VantActivableStateStorage),
    OnDeserialized(TryResolveInfo));

// Null when the repository, the type's registration, its kind or the id is missing. Callers then
// skip only the server notification; their change to the state stands.
Nullable<VantActivableKey> VantActivableState::TryGetActivableKey() const {
    const VantActivableRepository* repository = VantActivableRepository::Instance();
    // `typeid(*this)` yields the concrete class, because the type is polymorphic, and the
    // repository maps concrete classes to kinds.
    const TypeInfo* type = FindTypeInfo(typeid(*this));
    if (!repository || !type) return nullptr;

    const VantActivableKindId kindId = repository->TryGetKindIdForConcreteActivableStateType(*type);
    const AnyConfigKey id = TryGetActivableId();
    if (!kindId || id.IsNull()) return nullptr;
    return VantActivableKey(kindId, id);
}

// The end is exclusive: with `EndAt` 14:00 the activation is over at 14:00 sharp. A null `EndAt`
// never passes.
bool VantActivableState::HasOngoingActivation(VantTime time) const {
    return LatestActivation && (!LatestActivation->EndAt || time < *LatestActivation->EndAt);
}

bool VantActivableState::IsActive(const IPlayerModelBase& player) const {
    if (!HasOngoingActivation(player.CurrentTime())) return false;
    // A transient activable turns inactive while its conditions fail, but its activation stays
    // ongoing. Its time keeps running, and it cannot be started anew meanwhile.
    return !ActivableParams().IsTransient || ActivableParams().ConditionsAreFulfilled(player);
}

bool VantActivableState::IsInCooldown(VantTime time) const {
    if (!LatestActivation || HasOngoingActivation(time)) return false;
    // The cooldown covers `EndAt` up to but excluding `CooldownEndAt`, so equal times mean none. A
    // null `CooldownEndAt` on an ended activation blocks without limit.
    return !LatestActivation->CooldownEndAt || time < *LatestActivation->CooldownEndAt;
}

bool VantActivableState::IsInReview(VantTime time) const {
    if (!LatestActivation || HasOngoingActivation(time)) return false;
    if (Debug) return Debug->Phase == DebugPhase::Review;

    const VantActivableParams& params = ActivableParams();
    const PlayerLocalTime start = LatestActivation->LocalStartedAt();
    if (!params.Schedule || LatestActivation->EndedExplicitly) return false;
    // `GetVisibilityEndsAtTime` also answers null when a schedule-based lifetime finds no
    // occasion. Without this check, the return below would take that for a review that never ends.
    if (!params.Schedule->TryGetCurrentOrNextEnabledOccasion(start)) return false;

    const Nullable<VantTime> visibleUntil = params.Lifetime->GetVisibilityEndsAtTime(start, params.Schedule.Get());
    return !visibleUntil || time < *visibleUntil;
}

Nullable<VantTime> VantActivableState::GetActivationEndingSoonStartsAtTime(const IPlayerModelBase& player) const {
    if (!HasOngoingActivation(player.CurrentTime())) return nullptr;
    const VantActivableParams& params = ActivableParams();
    return params.Lifetime->GetEndingSoonStartsAtTime(LatestActivation->LocalStartedAt(), params.Schedule.Get());
}

// Needs no ongoing activation, unlike the ending-soon query, so it still answers during the
// review.
Nullable<VantTime> VantActivableState::GetActivationVisibilityEndsAtTime(const IPlayerModelBase&) const {
    if (!LatestActivation) return nullptr;
    const VantActivableParams& params = ActivableParams();
    return params.Lifetime->GetVisibilityEndsAtTime(LatestActivation->LocalStartedAt(), params.Schedule.Get());
}

bool VantActivableState::TotalLimitsAreReached() const {
    const VantActivableParams& params = ActivableParams();
    return IsLimitReached(params.MaxActivations, NumActivated) ||
           IsLimitReached(params.MaxTotalConsumes, TotalNumConsumed);
}

// Compares local times, so that a change of time zone cannot replay hours already used. If an
// activation ended at 12:00 UTC with offset +2h, its local end is 14:00; with the offset now zero,
// a start at 12:30 UTC is refused until 14:00 UTC. Without a schedule both offsets are zero.
bool VantActivableState::IsScheduleOffsetBlocked(PlayerLocalTime localTime) const {
    if (!LatestActivation || !LatestActivation->EndAt) return false;
    const VantTime localStart = localTime.Time + GetUtcOffsetForActivation(localTime.UtcOffset);
    return localStart < *LatestActivation->EndAt + LatestActivation->UtcOffset;
}

VantDuration VantActivableState::GetUtcOffsetForActivation(VantDuration playerLocalUtcOffset) const {
    const auto& schedule = ActivableParams().Schedule;
    return schedule ? schedule->ScheduleUtcOffset(playerLocalUtcOffset) : VantDuration::Zero;
}

bool VantActivableState::CanStartActivation(const IPlayerModelBase& player) const {
    return CanStartActivationAt(player, player.CurrentTime());
}

bool VantActivableState::CanStartActivationAt(const IPlayerModelBase& player, VantTime time) const {
    // A debug phase rules out normal starts altogether; only the forced ones still work.
    if (Debug || TotalLimitsAreReached()) return false;
    if (IsInCooldown(time) || HasOngoingActivation(time)) return false;
    if (IsScheduleOffsetBlocked({time, player.TimeZoneInfo.CurrentUtcOffset})) return false;
    return CustomCanStartActivation(player, time) && ActivableParams().ConditionsAreFulfilledAt(player, time);
}

bool VantActivableState::TryStartActivation(IPlayerModelBase& player) {
    if (!CanStartActivation(player)) return false;
    ForceStartActivation(player);
    return true;
}

// A running activation is replaced, not refused.
void VantActivableState::ForceStartActivation(IPlayerModelBase& player) {
    const VantActivableParams& params = ActivableParams();
    StartActivation(player, params.Lifetime->GetExpiresAtTime(player.GetCurrentLocalTime(), params.Schedule.Get()));
}

void VantActivableState::ForceStartDebugEndlessActivation(IPlayerModelBase& player) {
    StartActivation(player, nullptr);
}

void VantActivableState::StartActivation(IPlayerModelBase& player, const Nullable<VantTime>& endAt) {
    const PlayerLocalTime now = player.GetCurrentLocalTime();
    // Replacing the whole record resets the per-activation consumption and the ended and finalized
    // flags. An earlier activation can no longer be finalized after this.
    LatestActivation = Activation{
        .UtcOffset = GetUtcOffsetForActivation(now.UtcOffset),
        .StartedAt = now.Time,
        .EndAt = endAt,
        .CooldownEndAt = CooldownEndOf(now, endAt),
    };
    ++NumActivated;

    // Runs after the record and the count are updated, so the hook sees the new activation.
    OnStartedActivation(player);
    if (const auto key = TryGetActivableKey()) player.ServerListenerCore->ActivableActivationStarted(*key);
}

bool VantActivableState::TryConsume(IPlayerModelBase& player) {
    if (!AllowConsume(player)) return false;
    ForceConsume(player);
    return true;
}

void VantActivableState::ForceConsume(IPlayerModelBase& player) {
    // Counts even when nothing is ongoing, whereas the per-activation count needs an ongoing
    // activation.
    ++TotalNumConsumed;
    if (HasOngoingActivation(player.CurrentTime())) {
        ++LatestActivation->NumConsumed;
        // Both counts must be raised before this check. With `MaxConsumesPerActivation` at 3, the
        // third consumption then ends the activation at once and starts its cooldown.
        if (ConsumeLimitsAreReached()) ForceEndActivation(player, /*skipCooldown=*/false);
    }
    if (const auto key = TryGetActivableKey()) player.ServerListenerCore->ActivableConsumed(*key);
}

// Requires a `LatestActivation`; callers make sure of it by checking for an ongoing one.
bool VantActivableState::ConsumeLimitsAreReached() const {
    const VantActivableParams& params = ActivableParams();
    return IsLimitReached(params.MaxTotalConsumes, TotalNumConsumed) ||
           IsLimitReached(params.MaxConsumesPerActivation, LatestActivation->NumConsumed);
}

void VantActivableState::ForceEndActivation(const IPlayerModelBase& player, bool skipCooldown) {
    const VantTime now = player.CurrentTime();
    if (!HasOngoingActivation(now)) return;

    Activation& activation = *LatestActivation;
    // `CooldownEndAt` equal to the end leaves no cooldown, since `IsInCooldown` needs a time
    // before it.
    activation.CooldownEndAt = skipCooldown ? now : CooldownEndOf(activation.LocalStartedAt(), now);
    activation.EndAt = now;
    // Keeps `IsInReview` false even if the occasion would still be visible.
    activation.EndedExplicitly = true;
}

Nullable<VantTime> VantActivableState::GetAdjustedActivationEndTime(const IPlayerModelBase&) const {
    const VantActivableParams& params = ActivableParams();
    return params.Lifetime->GetExpiresAtTime(LatestActivation->LocalStartedAt(), params.Schedule.Get());
}

bool VantActivableState::TryAdjustActivation(const IPlayerModelBase& player) {
    if (Debug || !ActivableParams().AllowActivationAdjustment) return false;

    const VantTime now = player.CurrentTime();
    // The end stays and only the cooldown is worked out again. If an activation ended at 12:00 and
    // its cooldown grows from 2h to 5h, an adjustment at 13:00 moves the cooldown's end from 14:00
    // to 17:00. Once the cooldown is over, nothing is touched.
    if (IsInCooldown(now)) return SetActivationEnd(LatestActivation->EndAt);
    return HasOngoingActivation(now) && AdjustOngoingActivation(player);
}

bool VantActivableState::AdjustOngoingActivation(const IPlayerModelBase& player) {
    const VantActivableParams& params = ActivableParams();
    const bool lostItsOccasion =
        params.IsEnabled && params.Schedule && !params.Schedule->IsEnabledAt(LatestActivation->LocalStartedAt());
    // The ongoing activation is one of those counted, so it may stay when the limit is merely reached.
    const bool isOneTooMany = params.MaxActivations && NumActivated > *params.MaxActivations;

    // Params may have changed since the start, so limits are checked again: with `NumActivated` at
    // 2, a `MaxActivations` of 2 lets it run and 1 ends it.
    if (!params.IsEnabled || lostItsOccasion || isOneTooMany || ConsumeLimitsAreReached()) {
        // Only a lost occasion skips the cooldown, so the activable may start again in another
        // occasion. A disabled one keeps its normal cooldown.
        ForceEndActivation(player, /*skipCooldown=*/lostItsOccasion);
        return true;
    }
    // The new end may lie in the past. For a start at 10:00 whose lifetime shrinks from 4h to 1h,
    // an adjustment at 12:00 sets the end to 11:00, and the activation is over without counting as
    // ended explicitly.
    return SetActivationEnd(GetAdjustedActivationEndTime(player));
}

bool VantActivableState::SetActivationEnd(const Nullable<VantTime>& endAt) {
    Activation& activation = *LatestActivation;
    const Nullable<VantTime> cooldownEndAt = CooldownEndOf(activation.LocalStartedAt(), endAt);
    // Reports false when both times already match, so a repeated adjustment does not count as a
    // change.
    if (activation.EndAt == endAt && activation.CooldownEndAt == cooldownEndAt) return false;

    activation.EndAt = endAt;
    activation.CooldownEndAt = cooldownEndAt;
    return true;
}

Nullable<VantTime> VantActivableState::CooldownEndOf(PlayerLocalTime start, const Nullable<VantTime>& endAt) const {
    // An endless activation has no end to count a cooldown from.
    if (!endAt) return nullptr;
    const VantActivableParams& params = ActivableParams();
    return params.Cooldown->GetCooldownEndTime(start, *endAt, params.Schedule.Get());
}

bool VantActivableState::CanBeFinalized(const IPlayerModelBase& player) const {
    // Possible as soon as the activation is over; neither cooldown nor review has to pass first.
    return LatestActivation && !LatestActivation->IsFinalized && !HasOngoingActivation(player.CurrentTime());
}

bool VantActivableState::TryFinalize(IPlayerModelBase& player) {
    if (!CanBeFinalized(player)) return false;

    // Set before `Finalize`, so a nested `TryFinalize` is refused and the work is done once.
    // `NumFinalized` does not yet include this activation while `Finalize` runs.
    LatestActivation->IsFinalized = true;
    Finalize(player);
    ++NumFinalized;
    if (const auto key = TryGetActivableKey()) player.ServerListenerCore->ActivableFinalized(*key);
    return true;
}

} // namespace Vantor
