// Producers that the player taps. A tap takes a charge from a storage that refills in cycles.
#pragma once

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/production_cycle.h"
#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/items/merge_item.h"

namespace GameLogic {

// Describes items that produce on tap: the configuration shared by every item of a type, the timer
// state kept on the single item, and views that join the two. ActivationFeaturesSource is the flat
// configuration row and ToConfigData turns it into ActivationFeatures. ActivationView answers
// questions about one MergeItem by handing the base class that item's state, storage, pause flag
// and cycle through four protected overrides. MutableActivationView adds the operations that
// change the item. MergeItem::Activation chooses between the two views by the constness of the
// item.
enum class ActivationResult : int32_t;
class IGenerationContext;
class IItemProducer;
class IItemSpawner;
class IPlacement;
class IProducerFactory;

// Adds a pause flag to the general cycle timer. The state does not hold the configured numbers of
// cycles or steps, so methods that need them take them as arguments.
class ActivationState : public CycleState {
    VANT_DECLARE_FRIEND(ActivationState);

public:
    ActivationState() = default;
    explicit ActivationState(VantTime timestamp) : CycleState(timestamp) {}

    static Ptr<const ActivationState> GetBetter(Ptr<const ActivationState> a, Ptr<const ActivationState> b);
    static ActivationState Combine(Ptr<const ActivationState> a, Ptr<const ActivationState> b, VantTime timestamp);

    bool CanStillActivate(int32_t initialCycles) const { return HasCyclesLeft(initialCycles); }
    bool HasNotActivatedAnythingYet() const { return IsBeforeFirstStep(); }
    /// Null while paused.
    Nullable<VantTime> NextFillTime() const { return Paused ? nullptr : NextStepTime(); }

    // Setting this hides the next fill time but leaves the timer's own fields as they are, so
    // whoever clears it must also consider the time that passed meanwhile.
    bool Paused = false;
};

class IActivationCycle : public ProductionCycle {
public:
    // Only the configuration is const here; the state passed in is changed in place. The number of
    // steps per cycle is supplied because the state needs it to tell a further step from the start
    // of a new cycle.
    void UpdateActivationCycleData(ActivationState& state) const { state.MoveToNext(GetActivationAmountInCycle()); }
    int32_t GetActivationAmountInCycle() const { return Timing().StepsInCycle; }
    // In these getters an activation is one step of the refill timer, not a tap. With 3 steps in a
    // cycle and 2 items per step, a full cycle offers 6 charges to the storage.
    int32_t GetItemAmountInActivation() const { return Timing().AmountPerStep; }
    VantDuration GetActivationDelay() const { return Timing().StepDelay; }
};
VANT_DECLARE(IActivationCycle);

// The inherited getters read Timing() and not these fields, so a field influences the timer only
// through what Timing() returns.
struct ActivationCycle : IActivationCycle {
    VantDuration ActivationDelay;
    VantDuration FirstCycleStartDelay;
    VantDuration DelayBetweenCycles;
    /// Charges added by each step.
    int32_t HowManyAreGeneratedInCycle = 0;
    /// Steps in a cycle.
    int32_t ActivationAmountInCycle = 0;
    int32_t HowManyCycles = 0;

    ActivationCycle() = default;
    explicit ActivationCycle(const CycleTiming& timing);
    /// The delays are milliseconds.
    ActivationCycle(int64_t firstCycleStartDelay, int32_t activationAmountInCycle, int32_t howManyAreGeneratedInCycle,
                    int64_t activationDelay, int64_t delayBetweenCycles, int32_t howManyCycles);

    CycleTiming Timing() const override;
};
VANT_DECLARE(ActivationCycle);

struct ActivationFeatures {
    Shared<const IItemSpawner> ActivationSpawn;
    Shared<const IPlacement> Placement;
    // The field has the same name as the struct above and hides it inside ActivationFeatures. Code
    // in this scope that means the type has to qualify it.
    Shared<const IActivationCycle> ActivationCycle;
    int32_t StorageMax = 0;
    /// What the producer turns into once used up. Without this it stays.
    Shared<const IItemProducer> DecayAfterLastCycleProducer;
    ItemVisibility SpawnVisibility = ItemVisibility::Visible;

    // Every pointer in the result is null and the storage size is 0. Code that reaches the
    // features of an arbitrary item must therefore expect a null cycle, spawner and placement.
    static ActivationFeatures NoActivation() { return {}; }
    /// A producer of one item, or of nothing for `None`.
    static Shared<const IItemSpawner> CreateProducer(ItemType itemType);

    bool Activable() const;
    // The presence of the producer is itself the flag, so there is no separate setting that could
    // disagree with it.
    bool DecayAfterLastCycleAndActivation() const { return DecayAfterLastCycleProducer != nullptr; }
    F64 GetAverageDiamondValuePerItem(IGenerationContext& context) const;
    int32_t GetItemsPerActivation() const;
    Ptr<const ItemDefinition> GetActivationItem(IGenerationContext& context) const;
};
VANT_DECLARE(ActivationFeatures);

VANT_ENUM(ActivationPlacementStyle, NoActivation, Near3x3, TotalRandomSpot, NearRandomSpot);

// Describes two producers side by side: the one that answers taps, and, in the fields starting
// with Decay, the one that supplies the replacement after the last cycle.
struct ActivationFeaturesSource {
    ItemType ConfigKey = ItemType::None;
    std::string ProducerType;
    std::string RandomMarker;
    std::string InitialSequence;
    std::vector<ItemType> Item;
    std::vector<int32_t> Weight;
    ActivationPlacementStyle PlacementStyle = ActivationPlacementStyle::NoActivation;
    VantDuration ActivationDelay;
    VantDuration FirstCycleStartDelay;
    VantDuration DelayBetweenCycles;
    int32_t HowManyAreGeneratedInCycle = 0;
    int32_t ActivationAmountInCycle = 0;
    int32_t HowManyCycles = 0;
    int32_t StorageMax = 0;
    // The default is the word None, whereas ProducerType starts out empty.
    std::string DecayProducerType = "None";
    std::string DecayRandomMarker;
    std::string DecayInitialSequence;
    std::vector<ItemType> DecayItem;
    std::vector<int32_t> DecayWeight;
    ItemVisibility ProductVisibility = ItemVisibility::Visible;

    // The row holds its producers as text, items and weights, while the result holds finished
    // objects, which is why a factory is passed in.
    ActivationFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(ActivationFeaturesSource);

/// What an item's taps answer.
class ActivationView : public ProducerView {
public:
    explicit ActivationView(const MergeItem& item) : ProducerView(item) {}

    // Lets the base class ask the question without knowing about taps, so both names always give
    // the same answer.
    bool IsSupported() const override { return SupportsActivation(); }
    bool SupportsActivation() const;
    bool CanBeActivated() const;
    bool ActivationPaused() const { return IsPaused(); }
    int32_t ItemsPerActivation() const;
    int32_t GetSpecialActivationAmount() const;
    /// Draws one product; null when the producer gives none.
    Ptr<const ItemDefinition> ActivationItemType(IGenerationContext& generationContext) const;
    const IPlacement& GetActivationPlacementStyle() const;
    bool IsActivationStorageFull() const;
    int32_t GetCurrentAmountInActivationStorage() const { return StoredAmount(); }
    Nullable<VantTime> GetNextEstimatedActivationStorageFillStep() const { return NextStepTime(); }
    Nullable<VantDuration> HowFarIsNextActivationStorageFillStep(VantTime timestamp) const {
        return HowFarIsNextStep(timestamp);
    }
    Nullable<VantDuration> GetCurrentActivationStateDuration() const { return CurrentStepDuration(); }
    VantTime GetStartTimeOfActivationStorageFill() const { return StepStartTime(); }

protected:
    // Through these overrides the base class finds the data of the tap timer. State and storage
    // belong to the item, while the cycle comes from its definition.
    Ptr<const CycleState> State() const override;
    Ptr<const StorageState> Storage() const override;
    bool IsPaused() const override;
    Ptr<const ProductionCycle> Cycle() const override;
    ActivationResult ResultOfCompletedTap() const;
};

/// Taps, and the bookkeeping of the activation timer.
class MutableActivationView : public ActivationView {
public:
    explicit MutableActivationView(MergeItem& item) : ActivationView(item) {}

    ActivationResult Activate(VantTime timestamp);
    /// A tap that places only `takeAmount` products, or that hands out what such a tap still owes.
    ActivationResult SpecialActivate(int32_t takeAmount);
    bool TryToFillActivationStorage(VantTime timestamp);
    /// The start never moves back.
    void SetNewStartTimeOfActivationStorageFill(VantTime timestamp, bool resetRelative);
    void CalculateNextEstimatedActivationStorageFillTime(VantTime currentTime);
    void ManualIncreaseStartTimeOfActivationStorageFillTime(VantDuration duration);
    void ManualIncreaseOfNextEstimatedActivationStorageFillTime(VantDuration duration);

private:
    // The base class keeps the item as const, and this restores write access. The cast is valid
    // because the constructor accepts only a non-const MergeItem; a constructor taking a const one
    // would break that.
    MergeItem& Item() const { return const_cast<MergeItem&>(_item); }
};

inline bool ActivationView::SupportsActivation() const {
    // An item in a bubble does not count as a producer, whatever its definition says. The answer
    // can change as soon as the bubble state is removed, without any other update to the item.
    return !_item.Bubble().IsInsideBubble() && _item.Definition().ActivationFeatures->Activable();
}

inline Ptr<const CycleState> ActivationView::State() const {
    return _item.Extra().ActivationState;
}

inline Ptr<const StorageState> ActivationView::Storage() const {
    return _item.Extra().ActivationStorageState;
}

inline bool ActivationView::IsPaused() const {
    const MergeItemExtra& extra = _item.Extra();
    // An item without activation state counts as not paused. The null test has to come first,
    // since the flag lives inside that state.
    return extra.ActivationState && extra.ActivationState->Paused;
}

inline Ptr<const ProductionCycle> ActivationView::Cycle() const {
    // This belongs to the definition, so it is the same object for all items that share the
    // definition, and it is null for features made by NoActivation.
    return _item.Definition().ActivationFeatures->ActivationCycle;
}

// MergeItem's header cannot supply this body, so code that calls Activation() has to include this
// one. The view refers to the item and must not outlive it.
inline ActivationView MergeItem::Activation() const {
    return ActivationView(*this);
}

inline MutableActivationView MergeItem::Activation() {
    return MutableActivationView(*this);
}

} // namespace GameLogic
