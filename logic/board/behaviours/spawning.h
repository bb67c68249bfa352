// Items that produce by themselves: onto a free cell nearby, or into a storage until one frees up.
#pragma once

#include <string_view>

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/production_cycle.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

enum class SpawnReaction : int32_t;
class IGenerationContext;
class IItemProducer;
class IItemSpawner;
class IPlacement;
class IProducerFactory;

// The part of a spawner that changes and belongs to a single item. It holds the position in the
// cycle and the times, but not the lengths and amounts, which callers pass in from the item's
// ISpawnCycle.
class SpawnState : public CycleState {
    VANT_DECLARE_FRIEND(SpawnState);

public:
    SpawnState() = default;
    explicit SpawnState(VantTime timestamp) : CycleState(timestamp) {}

    static Ptr<const SpawnState> GetBetter(Ptr<const SpawnState> a, Ptr<const SpawnState> b);
    static SpawnState Combine(Ptr<const SpawnState> a, Ptr<const SpawnState> b, VantTime timestamp);

    // The state does not know how many cycles there are in total, so `initialCycles` has to come
    // from the same cycle settings that drive this state.
    bool CanStillSpawn(int32_t initialCycles) const { return HasCyclesLeft(initialCycles); }
    bool HasNotSpawnedAnythingYet() const { return IsBeforeFirstStep(); }
    /// Set after the last cycle of a spawner that decays then.
    Nullable<VantTime> EstimatedDecayTime() const { return _estimatedDecayTime; }
    // Takes a plain time, so a decay time can be replaced this way but not cleared.
    void SetEstimatedDecayTime(VantTime time) { _estimatedDecayTime = time; }
    void SkipGameTime(VantDuration duration);

private:
    // Stays null while further steps are planned, and for spawners without a decay producer.
    Nullable<VantTime> _estimatedDecayTime;
};

// Derives everything from Timing(), which is the one method that the cycles below override. Its
// result is built anew on each call, so it should depend on nothing but the cycle's own constant
// fields.
class ISpawnCycle : public ProductionCycle {
public:
    // Changes the state and leaves the cycle untouched, which lets one cycle object serve many
    // items.
    void UpdateSpawnCycleData(SpawnState& state) const { state.MoveToNext(GetSpawnAmountInCycle()); }
    // Counts steps, not items. With 3 steps of 2 items each this returns 3, GetItemAmountInSpawn()
    // returns 2, and the cycle yields 6 items.
    int32_t GetSpawnAmountInCycle() const { return Timing().StepsInCycle; }
    int32_t GetItemAmountInSpawn() const { return Timing().AmountPerStep; }
    VantDuration GetSpawnDelay() const { return Timing().StepDelay; }
};
VANT_DECLARE(ISpawnCycle);

// The cycle whose timing comes from data. A default one has zero steps and zero cycles, and is
// meant to be filled before use.
struct SpawnCycle : ISpawnCycle {
    VantDuration SpawnDelay;
    VantDuration FirstCycleStartDelay;
    VantDuration DelayBetweenCycles;
    int32_t HowManyAreGeneratedPerSpawn = 0;
    int32_t SpawnAmountInCycle = 0;
    int32_t HowManyCycles = 0;

    SpawnCycle() = default;
    explicit SpawnCycle(const CycleTiming& timing);
    /// The delays are milliseconds.
    SpawnCycle(int64_t firstCycleStartDelay, int32_t spawnAmountInCycle, int32_t howManyAreGeneratedInCycle,
               int64_t spawnDelay, int64_t delayBetweenCycles, int32_t howManyCycles);

    CycleTiming Timing() const override;
};
VANT_DECLARE(SpawnCycle);

/// Bursts of three spawns, ten seconds apart, without end.
struct InfiniteSpawnEveryTenSeconds : ISpawnCycle {
    // The ten seconds are the pause between bursts; inside a burst the steps are half a second
    // apart.
    CycleTiming Timing() const override;
};
VANT_DECLARE(InfiniteSpawnEveryTenSeconds);

/// Two bursts of three spawns, five seconds apart.
struct SpawnThreeInEveryFiveSeconds : ISpawnCycle {
    // The five seconds are likewise the pause between the bursts, not the time that three spawns
    // take.
    CycleTiming Timing() const override;
};
VANT_DECLARE(SpawnThreeInEveryFiveSeconds);

// The constant settings of a spawner, shared through its item definition. In NoSpawn() all the
// pointers are null, and most users dereference them unchecked, so ask Spawnable() before using
// the producer, placement or cycle.
struct SpawnFeatures {
    Shared<const IItemSpawner> Spawn;
    Shared<const IPlacement> Placement;
    Shared<const ISpawnCycle> SpawnCycle;
    /// 0 for a spawner that waits for a free cell instead of storing.
    int32_t StorageMax = 0;
    // Null for a spawner that does not decay.
    Shared<const IItemProducer> DecayProducer;
    ItemVisibility SpawnVisibility = ItemVisibility::Visible;

    static SpawnFeatures NoSpawn() { return {}; }
    /// A producer of one item, or of nothing for `None`.
    static Shared<const IItemSpawner> CreateProducer(ItemType itemType);

    bool Spawnable() const;
    // Tests for null alone. Unlike in Spawnable(), an EmptyProducer here would count as a decay.
    bool DecaysWhenCyclesAreDone() const { return DecayProducer != nullptr; }
    F64 GetAverageDiamondValuePerItem(IGenerationContext& context) const;
};
VANT_DECLARE(SpawnFeatures);

VANT_ENUM(SpawnStyle, NoSpawn, NearHorizontalAndVertical, Near3x3, Near3x3Bigger, Near5x5, RandomSpot);

// One sheet row, converted by ToConfigData. Names and types are still text here, and a wrong style
// shows up only in the conversion.
struct SpawnFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    std::string ProducerType;
    std::string RandomMarker;
    std::string InitialSequence;
    // Parallel to Weight: the first weight belongs to the first item, and so on. DecayItem and
    // DecayWeight pair up the same way.
    std::vector<ItemType> Item;
    std::vector<int32_t> Weight;
    // The type is qualified because the member hides the enum of the same name. The default has no
    // placement, so each row must set a style that has one.
    GameLogic::SpawnStyle SpawnStyle = GameLogic::SpawnStyle::NoSpawn;
    std::string SpawnCycleType;
    // This and the next five fields matter only if SpawnCycleType names neither of the fixed
    // cycles.
    VantDuration SpawnDelay;
    VantDuration FirstCycleStartDelay;
    VantDuration DelayBetweenCycles;
    int32_t HowManyAreGeneratedPerSpawn = 0;
    int32_t SpawnAmountInCycle = 0;
    int32_t HowManyCycles = 0;
    int32_t StorageMax = 0;
    // Passed to the factory like any other type. The item is free of decay only if the factory
    // answers it with null.
    std::string DecayProducerType = "None";
    std::string DecayRandomMarker;
    std::string DecayInitialSequence;
    std::vector<ItemType> DecayItem;
    std::vector<int32_t> DecayWeight;
    ItemVisibility ProductVisibility = ItemVisibility::Visible;

    SpawnFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(SpawnFeaturesSource);

/// What an item's own spawns answer.
class SpawnView : public ProducerView {
public:
    // Keeps a reference to the item, so a view is for short use and must not outlive it.
    explicit SpawnView(const MergeItem& item) : ProducerView(item) {}

    bool IsSupported() const override { return SupportsSpawning(); }
    bool SupportsSpawning() const;
    bool CanSpawn() const;
    const IPlacement& SpawnPlacement() const;
    /// Always, for a spawner without a storage.
    bool SpawnStorageFull() const;
    // Null once no further step is planned.
    Nullable<VantTime> NextSpawnStorageTimestamp() const { return NextStepTime(); }
    /// Draws one product; null when the producer gives none.
    Ptr<const ItemDefinition> SpawnsItemType(IGenerationContext& context) const;
    Nullable<VantDuration> HowFarIsNextSpawnStorageFillStep(VantTime timestamp) const {
        return HowFarIsNextStep(timestamp);
    }
    Nullable<VantDuration> GetCurrentSpawnStateDuration() const { return CurrentStepDuration(); }
    bool IsOnSpawnCycleDelay() const { return IsOnCycleDelay(); }
    VantTime GetStartTimeOfSpawnStorageFill() const { return StepStartTime(); }

protected:
    // These three overrides hand the spawner's own state, storage and cycle to ProducerView, whose
    // general methods are wrapped under spawn names above.
    Ptr<const CycleState> State() const override;
    Ptr<const StorageState> Storage() const override;
    Ptr<const ProductionCycle> Cycle() const override;
};

/// Spawns, and the bookkeeping of the spawn timer.
class MutableSpawnView : public SpawnView {
public:
    explicit MutableSpawnView(MergeItem& item) : SpawnView(item) {}

    // With `takeFromStorageContainer` false the stock stays as it is, but a timer stopped by a
    // full storage is still restarted.
    void Spawn(bool takeFromStorageContainer, VantTime timestamp);
    // This class does not see the board: the caller has to find out whether a cell nearby is free.
    SpawnReaction TryToFillSpawnStorageOrSpawn(VantTime timestamp, bool hasEmptySpaceNear);
    void StartNextSpawnStorageFill(VantTime timestamp);
    void SetNewStartTimeOfSpawnStorageFill(VantTime timestamp);
    void CalculateNextEstimatedSpawnStorageFillTime(VantTime currentTime);
    void ManualIncreaseStartTimeOfSpawnStorageFillTime(VantDuration duration);
    void ManualIncreaseOfNextEstimatedSpawnStorageFillTime(VantDuration duration);

private:
    // The cast is legal because the constructor accepts only a non-const item; the base class
    // merely stores it as const. A constructor that took a const item would break this.
    MergeItem& Item() const { return const_cast<MergeItem&>(_item); }
};

namespace ItemsConfigExtensions {

/// "Infinite" and "ThreeInFive" name fixed cycles; any other type gives a cycle of `timing`.
Shared<const ISpawnCycle> ConstructSpawnCycle(std::string_view type, const CycleTiming& timing);

} // namespace ItemsConfigExtensions

// Defined after the class, as are the accessors below. The definition's SpawnFeatures are
// dereferenced untested, so an item that does not spawn still needs some, such as NoSpawn().
inline bool SpawnView::SupportsSpawning() const {
    return !_item.Bubble().IsInsideBubble() && _item.Definition().SpawnFeatures->Spawnable();
}

inline Ptr<const CycleState> SpawnView::State() const {
    return _item.Extra().SpawnState;
}

inline Ptr<const StorageState> SpawnView::Storage() const {
    return _item.Extra().SpawnStorageState;
}

inline Ptr<const ProductionCycle> SpawnView::Cycle() const {
    return _item.Definition().SpawnFeatures->SpawnCycle;
}

inline SpawnView MergeItem::Spawning() const {
    return SpawnView(*this);
}

// Overloads on constness: a const item yields the read-only view, and only a mutable item gives
// access to the timer and the storage.
inline MutableSpawnView MergeItem::Spawning() {
    return MutableSpawnView(*this);
}

} // namespace GameLogic
