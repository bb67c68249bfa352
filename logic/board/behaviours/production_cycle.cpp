/*
 * Keeps the books of timed production. CycleState knows the position in the cycles, the step times
 * and any yield still waiting; ProductionCycle turns that position into a delay; StorageState
 * holds what has been produced. FillStorage moves a step's yield into the storage, while
 * MoveToNext separately advances the position. ProducerView reads these parts from an item and
 * answers with null, false or zero in most queries when a part is missing.
 */
#include "logic/board/behaviours/production_cycle.h"

#include <algorithm>

#include "logic/board/items/merge_item.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(StorageState, "GameLogic.Player.Items",
    Member(1, _currentAmount, Named("currentAmount")));

StorageState::StorageState(Ptr<const StorageState> a, Ptr<const StorageState> b)
    : _currentAmount(a && b ? a->_currentAmount + b->_currentAmount : 0) {}

int32_t StorageState::TryToTake(int32_t howManyAreWanted) {
    // Without this check a negative request would pass through the minimum and add to the storage.
    if (howManyAreWanted < 1) return 0;
    const int32_t taken = std::min(howManyAreWanted, _currentAmount);
    _currentAmount -= taken;
    return taken;
}

int32_t StorageState::AddToContainerIfThereIsSpace(int32_t howManyToAdd, int32_t maxLimit) {
    // A merged storage may hold more than the limit, say 12 of 10. Leaving here keeps the free
    // space below from turning negative.
    if (howManyToAdd < 1 || IsFull(maxLimit)) return 0;
    const int32_t added = std::min(howManyToAdd, maxLimit - _currentAmount);
    _currentAmount += added;
    return added;
}

CycleTiming CycleTiming::FromMilliseconds(int64_t firstCycleStartDelay, int32_t stepsInCycle, int32_t amountPerStep,
                                          int64_t stepDelay, int64_t delayBetweenCycles, int32_t cycles) {
    return {.StepDelay = VantDuration::FromMilliseconds(stepDelay),
            .FirstCycleStartDelay = VantDuration::FromMilliseconds(firstCycleStartDelay),
            .DelayBetweenCycles = VantDuration::FromMilliseconds(delayBetweenCycles),
            .AmountPerStep = amountPerStep,
            .StepsInCycle = stepsInCycle,
            .Cycles = cycles};
}

// The cycle number counts finished cycles from 0, so with 2 initial cycles the numbers 0 and 1
// still produce and 2 does not.
bool CycleState::HasCyclesLeft(int32_t initialCycles) const {
    return initialCycles == CycleTiming::Unlimited || _cycleNumber < initialCycles;
}

// With 3 steps in a cycle, the third call brings the step count to 3, which at once becomes 0 in
// the next cycle. With Unlimited steps neither counter moves.
void CycleState::MoveToNext(int32_t amountInCycle) {
    if (amountInCycle == CycleTiming::Unlimited) return;
    if (_stepsInCycle < amountInCycle) ++_stepsInCycle;
    if (_stepsInCycle == amountInCycle) {
        ++_cycleNumber;
        _stepsInCycle = 0;
    }
}

void CycleState::PostponeNextStep(VantDuration duration) {
    if (_nextStepTime) *_nextStepTime += duration;
}

// Game time is skipped by moving the stored times back, as if the step had begun earlier. A count
// still at the epoch stays there.
void CycleState::SkipGameTime(VantDuration duration) {
    PostponeNextStep(-duration);
    PostponeStepStart(-duration);
    if (_countedUpTo > VantTime::Epoch) _countedUpTo -= duration;
}

CycleState::Fill CycleState::FillStorage(StorageState& storage, int32_t amountPerStep, int32_t storageMax) {
    // A remainder from an earlier call goes in before any new yield. With 5 per step and room for
    // 2, this call stores 2 and leaves 3 waiting; the next one tries to store 3, not 5.
    const int32_t due = _waitingAmount < 1 ? amountPerStep : _waitingAmount;
    const int32_t added = storage.AddToContainerIfThereIsSpace(due, storageMax);
    // Returns before the waiting amount is written, so a full storage leaves the state unchanged
    // and the same amount is due next time.
    if (added == 0 && due != 0) return Fill::Nothing;

    _waitingAmount = due - added;
    return _waitingAmount == 0 ? Fill::Complete : Fill::Partial;
}

// A missing first state picks the second even if that is missing too, so the choice can still be
// null.
bool CycleState::IsSecondBetter(Ptr<const CycleState> a, Ptr<const CycleState> b) {
    if (!a || !b) return !a;
    if (b->_cycleNumber != a->_cycleNumber) return b->_cycleNumber < a->_cycleNumber;
    return b->_stepsInCycle <= a->_stepsInCycle;
}

Nullable<VantTime> CycleState::Earlier(Nullable<VantTime> a, Nullable<VantTime> b) {
    if (a && b) return VantTime::Min(*a, *b);
    return a ? a : b;
}

VantDuration ProductionCycle::StepDelay(const CycleState& state) const {
    const CycleTiming timing = Timing();
    // Must come before the step count test, since a state before its first step also has 0 steps
    // and would get the delay between cycles.
    if (state.IsBeforeFirstStep()) return timing.FirstCycleStartDelay;
    return state.StepsInCurrentCycle() == 0 ? timing.DelayBetweenCycles : timing.StepDelay;
}

Nullable<VantDuration> ProductionCycle::BoostedStepDelay(const CycleState& state, F32 boostFactor) const {
    if (!state.HasCyclesLeft(InitialCycles())) return nullptr;
    return BoostedDuration(StepDelay(state), boostFactor);
}

Nullable<VantTime> ProductionCycle::CalculateNextEstimatedStorageFillTime(const CycleState& state, F32 boostFactor,
                                                                          VantTime currentTime) const {
    if (!state.HasCyclesLeft(InitialCycles())) return nullptr;

    const VantDuration delay = StepDelay(state);
    // Without progress the whole delay runs from the start of the step. Otherwise only the rest is
    // boosted and counted from now: a delay of 60 seconds with 20 done leaves 40 to boost.
    // Progress beyond the delay counts as nothing left, not as a time in the past.
    if (state.Progress() == VantDuration::Zero) return state.StepStartTime() + BoostedDuration(delay, boostFactor);
    return currentTime + BoostedDuration(VantDuration::Max(VantDuration::Zero, delay - state.Progress()), boostFactor);
}

Nullable<VantTime> ProducerView::NextStepTime() const {
    const Ptr<const CycleState> state = State();
    return state && !IsPaused() ? state->NextStepTime() : nullptr;
}

// Negative when the step is already overdue.
Nullable<VantDuration> ProducerView::HowFarIsNextStep(VantTime timestamp) const {
    const Nullable<VantTime> next = NextStepTime();
    if (!next) return nullptr;
    return *next - timestamp;
}

Nullable<VantDuration> ProducerView::CurrentStepDuration() const {
    const Ptr<const ProductionCycle> cycle = Cycle();
    const Ptr<const CycleState> state = State();
    if (!cycle || !state) return nullptr;
    return cycle->BoostedStepDelay(*state, _item.GetTimeBoostMultiplier());
}

bool ProducerView::IsOnCycleDelay() const {
    const Ptr<const CycleState> state = State();
    return state && state->IsOnCycleDelay();
}

int32_t ProducerView::StoredAmount() const {
    const Ptr<const StorageState> storage = Storage();
    return storage ? storage->GetCurrentAmount() : 0;
}

} // namespace GameLogic
