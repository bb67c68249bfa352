// What falls due on an item next, and how boosters, time skips and stays in the inventory move its times.
#include "logic/board/behaviours/activation.h"

#include "logic/board/behaviours/booster.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

namespace {

/// Calls `count` for each of the item's running timers, apart from a chest's.
void ForEachTimer(MergeItemExtra& extra, const auto& count) {
    // A paused activation is left out, so the time that passes meanwhile is not counted as
    // progress. A chest is handled by the callers, because its time counts only from when it began
    // to open.
    if (extra.ActivationState && !extra.ActivationState->Paused) count(*extra.ActivationState);
    if (extra.SpawnState) count(*extra.SpawnState);
    if (extra.DecayState) count(*extra.DecayState);
}

} // namespace

// Offers each possible event to `consider`, which keeps the earliest. The comparison is strict, so
// of equal times the one offered first stays: a decay and an activation fill both due at 12:05
// give the decay, but a fill due at 12:04 wins. The order of the blocks is therefore part of the
// result.
ItemEvent MergeItem::NextEvent(SpawnCheck spawnCheck) const {
    ItemEvent next{ItemActionType::None, GuaranteedFuture};
    if (!IsItemVisible()) return next;

    const auto consider = [&next](ItemActionType type, Nullable<VantTime> time) {
        // A null time means that the behaviour has nothing scheduled, and is passed over.
        if (time && *time < next.Time) next = {type, *time};
    };

    // Only a decay or a spawner's cycles end a life; most items have neither, and need not be asked.
    if (_extra.DecayState || _extra.SpawnState) consider(ItemActionType::Decay, Decay().GetEstimatedLifeEndTime());
    const ActivationView activation = Activation();
    if (_extra.ActivationState && activation.SupportsActivation() && !activation.IsActivationStorageFull()) {
        consider(ItemActionType::ActivationStorageFill, activation.GetNextEstimatedActivationStorageFillStep());
    }
    const SpawnView spawning = Spawning();
    if (_extra.SpawnState && spawning.SupportsSpawning()) {
        // A full storage normally stops the timer. With `StorageMax` 0 there is no storage to wait
        // for, so the timer goes on as long as the placement finds a free cell; with `StorageMax`
        // 3 and three products stored, no fill is reported.
        const bool hasNoStorage = Definition().SpawnFeatures->StorageMax == 0;
        if (!spawning.SpawnStorageFull() || (hasNoStorage && spawnCheck(spawning.SpawnPlacement()))) {
            consider(ItemActionType::SpawnStorageFillOrSpawn, spawning.NextSpawnStorageTimestamp());
        }
        // This is assigned without a comparison, so it replaces even an overdue decay. `Epoch`
        // marks it as due at once.
        if (spawning.CanSpawn() && spawnCheck(spawning.SpawnPlacement()))
            next = {ItemActionType::SpawnStorageHasStuff, VantTime::Epoch};
    }
    if (Bubble().IsInsideBubble()) consider(ItemActionType::BubbleDies, Bubble().GetBubbleEndTime());
    return next;
}

// The bound is inclusive: with a bound of 12:00 an event at exactly 12:00 is returned, one a
// second later is not. Where `NextEvent` reports nothing due as `GuaranteedFuture`, this returns a
// default event, so test its type and not its time.
ItemEvent MergeItem::GetNextEvent(SpawnCheck spawnCheck, VantTime timestampUpperBoundInclusive) const {
    if (!IsItemVisible()) return {};
    const ItemEvent next = NextEvent(spawnCheck);
    return next.Time <= timestampUpperBoundInclusive ? next : ItemEvent();
}

F32 MergeItem::GetTimeBoostMultiplier() const {
    return _extra.BoosterState ? _extra.BoosterState->BoostMultiplier : F32::One;
}

bool MergeItem::IsAffectedByBooster() const {
    return Activation().SupportsActivation() || Spawning().SupportsSpawning() || Chest().IsChest() ||
           Decay().IsItemDecayableWithBoosterAcceleration();
}

// Without a booster the timers are given the current time itself. With one, they are given the
// progress made since `LastCalculationTime` at the booster's multiplier.
void MergeItem::ApplyTimeBoostToTimes(VantTime timestamp) {
    if (!_extra.BoosterState) {
        ForEachTimer(_extra, [&](TimedProgress& timer) { timer.AddAbsoluteTime(timestamp); });
        if (Chest().IsOpening(timestamp)) _extra.ChestState->AddAbsoluteTimeSpendOnOpen(timestamp);
        return;
    }

    BoosterState& boost = *_extra.BoosterState;
    // Keeps a stretch of time from being counted twice when this is called again for the same or
    // an earlier time.
    if (timestamp <= boost.LastCalculationTime) return;

    const VantDuration progress = ProgressMadeIn(timestamp - boost.LastCalculationTime, boost.BoostMultiplier);
    ForEachTimer(_extra, [&](TimedProgress& timer) { timer.AddRelativeTime(progress, timestamp); });
    if (Chest().IsOpening(timestamp)) {
        ChestState& chest = *_extra.ChestState;
        // A chest may have begun to open after the last calculation. If that was at 12:00, the
        // chest opened at 12:03 and it is now 12:05, the other timers are credited with five
        // minutes and the chest with two.
        const VantTime since = VantTime::Max(boost.LastCalculationTime, chest.OpenStartTime());
        chest.IncreaseRelativeTimeSpendOnOpen(ProgressMadeIn(timestamp - since, boost.BoostMultiplier));
    }
    // Has to come last, as both calculations above start from the old value.
    boost.LastCalculationTime = timestamp;
}

void MergeItem::SetTimeMultiplier(F32 multiplier, VantTime timestamp) {
    // Books the time so far at the old multiplier before it changes. With a switch at 12:10, only
    // the time after 12:10 runs at the new one.
    ApplyTimeBoostToTimes(timestamp);
    if (multiplier == GetTimeBoostMultiplier()) return;

    // A multiplier of one is stored as no booster state at all, which takes
    // `ApplyTimeBoostToTimes` back to its branch for unboosted items.
    _extra.BoosterState = multiplier == F32::One ? nullptr : MakeOwned<BoosterState>(multiplier, timestamp);

    // The estimated ends below were made for the old multiplier, so each one that a booster
    // affects is worked out again.
    if (_extra.DecayState && Decay().IsItemDecayableWithBoosterAcceleration())
        Decay().CalculateNextEstimatedDecayEndTime(timestamp);
    if (_extra.ActivationState && Activation().SupportsActivation())
        Activation().CalculateNextEstimatedActivationStorageFillTime(timestamp);
    if (_extra.SpawnState && Spawning().SupportsSpawning())
        Spawning().CalculateNextEstimatedSpawnStorageFillTime(timestamp);
    if (Chest().IsOpening(timestamp) && Chest().IsChest()) {
        _extra.ChestState->CalculateEstimatedOpenEndTime(Chest().GetChestOpenDuration(), multiplier, timestamp);
    }
}

// Moves the four states that can be skipped ahead. The booster state is left alone, including its
// last calculation time.
void MergeItem::SkipGameTime(VantDuration duration) {
    // A bubble bursts by the clock alone.
    if (_extra.DecayState) _extra.DecayState->SkipGameTime(duration);
    if (_extra.ActivationState) _extra.ActivationState->SkipGameTime(duration);
    if (_extra.SpawnState) _extra.SpawnState->SkipGameTime(duration);
    if (_extra.ChestState) _extra.ChestState->SkipGameTime(duration);
}

// Moves the start and the next fill by the same amount, which keeps the distance between them.
// After 30 minutes away, a step from 10:00 to 10:10 runs from 10:30 to 10:40. A negative
// difference is ignored.
void MergeItem::AdjustTimesAfterPausing(VantDuration timeDifference) {
    if (timeDifference < VantDuration::Zero) return;

    if (_extra.ActivationState) {
        MutableActivationView activation = Activation();
        activation.ManualIncreaseOfNextEstimatedActivationStorageFillTime(timeDifference);
        activation.ManualIncreaseStartTimeOfActivationStorageFillTime(timeDifference);
    }
    if (_extra.SpawnState) {
        MutableSpawnView spawning = Spawning();
        spawning.ManualIncreaseOfNextEstimatedSpawnStorageFillTime(timeDifference);
        spawning.ManualIncreaseStartTimeOfSpawnStorageFillTime(timeDifference);
    }
}

void MergeItem::FixActivationRelativeTimesIfNeeded(VantTime timestamp) {
    if (_extra.ActivationState) _extra.ActivationState->ResetProgress(timestamp);
}

} // namespace GameLogic
