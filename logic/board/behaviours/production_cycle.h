// What activation and spawning have in common: production in cycles of timed steps, each of which fills a storage.
#pragma once

#include "logic/board/behaviours/timed_progress.h"

namespace GameLogic {

class MergeItem;

/// Charges of a producer, or products of a spawner that found no free cell.
class StorageState {
    VANT_DECLARE_FRIEND(StorageState);

public:
    StorageState() = default;
    explicit StorageState(int32_t amount) : _currentAmount(amount) {}
    /// The sum, even above the product's capacity; nothing if either storage is missing.
    StorageState(Ptr<const StorageState> a, Ptr<const StorageState> b);

    int32_t GetCurrentAmount() const { return _currentAmount; }
    bool IsFull(int32_t maxLimit) const { return _currentAmount >= maxLimit; }
    /// Returns how many were taken.
    int32_t TryToTake(int32_t howManyAreWanted);
    /// Returns how many were added.
    int32_t AddToContainerIfThereIsSpace(int32_t howManyToAdd, int32_t maxLimit);

private:
    int32_t _currentAmount = 0;
};

struct CycleTiming {
    static constexpr int32_t Unlimited = -1;

    VantDuration StepDelay;
    VantDuration FirstCycleStartDelay;
    VantDuration DelayBetweenCycles;
    int32_t AmountPerStep = 0;
    int32_t StepsInCycle = 0;
    int32_t Cycles = 0;

    /// The argument order of the cycles' own constructors; the delays are milliseconds.
    static CycleTiming FromMilliseconds(int64_t firstCycleStartDelay, int32_t stepsInCycle, int32_t amountPerStep,
                                        int64_t stepDelay, int64_t delayBetweenCycles, int32_t cycles);
};

/// Where an item stands in its cycles.
class CycleState : public TimedProgress {
public:
    enum class Fill : uint8_t { Nothing, Partial, Complete };

    int32_t CycleNumber() const { return _cycleNumber; }
    int32_t StepsInCurrentCycle() const { return _stepsInCycle; }
    bool IsBeforeFirstStep() const { return _cycleNumber == 0 && _stepsInCycle == 0; }
    bool IsOnCycleDelay() const { return _cycleNumber > 0 && _stepsInCycle == 0; }
    bool HasCyclesLeft(int32_t initialCycles) const;
    void MoveToNext(int32_t amountInCycle);

    /// Null when no step is to come.
    Nullable<VantTime> NextStepTime() const { return _nextStepTime; }
    void SetNextStepTime(Nullable<VantTime> time) { _nextStepTime = time; }
    void PostponeNextStep(VantDuration duration);
    VantTime StepStartTime() const { return _stepStartTime; }
    void SetStepStartTime(VantTime time) { _stepStartTime = time; }
    void PostponeStepStart(VantDuration duration) { _stepStartTime += duration; }
    void SkipGameTime(VantDuration duration);

    /// Stores the yield of the due step. What does not fit waits here, and the step is complete only when all is in.
    Fill FillStorage(StorageState& storage, int32_t amountPerStep, int32_t storageMax);

protected:
    using TimedProgress::TimedProgress;

    /// A copy of the better state, or a fresh one, that is next due at the earlier of the two `nextTime`s.
    template <class State, class NextTime>
    static State Combined(Ptr<const State> a, Ptr<const State> b, VantTime timestamp, NextTime nextTime) {
        const Ptr<const State> better = State::GetBetter(a, b);
        State combined = better ? *better : State(timestamp);
        combined.SetNextStepTime(Earlier(a ? nextTime(*a) : nullptr, b ? nextTime(*b) : nullptr));
        return combined;
    }

    /// The state that a merge continues is the less advanced one, and `b` on a tie.
    static bool IsSecondBetter(Ptr<const CycleState> a, Ptr<const CycleState> b);
    static Nullable<VantTime> Earlier(Nullable<VantTime> a, Nullable<VantTime> b);

    int32_t _cycleNumber = 0;
    int32_t _stepsInCycle = 0;
    Nullable<VantTime> _nextStepTime = VantTime::Epoch;
    VantTime _stepStartTime;
    int32_t _waitingAmount = 0;
};

/// The rules that follow from a cycle's timing.
class ProductionCycle {
public:
    virtual ~ProductionCycle() = default;

    virtual CycleTiming Timing() const = 0;

    VantDuration GetFirstCycleDelay() const { return Timing().FirstCycleStartDelay; }
    VantDuration GetCycleDelay() const { return Timing().DelayBetweenCycles; }
    int32_t HowManyAreGeneratedToStorage() const { return Timing().AmountPerStep; }
    int32_t InitialCycles() const { return Timing().Cycles; }

    /// The unboosted length of the step that `state` is in.
    VantDuration StepDelay(const CycleState& state) const;
    /// Null once the cycles are done.
    Nullable<VantDuration> BoostedStepDelay(const CycleState& state, F32 boostFactor) const;
    /// Null once the cycles are done.
    Nullable<VantTime> CalculateNextEstimatedStorageFillTime(const CycleState& state, F32 boostFactor,
                                                             VantTime currentTime) const;
};

/// What an item's taps and its own spawns have in common, read from its cycle state and storage. The views of
/// activation and spawning give the same answers under their own names. A view reads the item anew on each call.
class ProducerView {
public:
    virtual ~ProducerView() = default;

    /// Not inside a bubble, and the definition switches the behaviour on.
    virtual bool IsSupported() const = 0;
    /// Null when no step is to come, and while paused.
    Nullable<VantTime> NextStepTime() const;
    /// Null when no step is to come.
    Nullable<VantDuration> HowFarIsNextStep(VantTime timestamp) const;
    /// The boosted length of the current step; null once the cycles are done.
    Nullable<VantDuration> CurrentStepDuration() const;
    /// Throws without a cycle state.
    VantTime StepStartTime() const { return State()->StepStartTime(); }
    bool IsOnCycleDelay() const;
    int32_t StoredAmount() const;

protected:
    explicit ProducerView(const MergeItem& item) : _item(item) {}
    ProducerView(const ProducerView&) = default;

    virtual Ptr<const CycleState> State() const = 0;
    virtual Ptr<const StorageState> Storage() const = 0;
    virtual bool IsPaused() const { return false; }
    /// Null for a definition without the behaviour.
    virtual Ptr<const ProductionCycle> Cycle() const = 0;

    const MergeItem& _item;
};

} // namespace GameLogic
