/*
 * Lets a board item spawn other items when tapped, paid for from a storage that fills up over
 * time. Configuration rows become ActivationFeatures, which hold the producers, the placement and
 * the cycle timing; what changes during play sits in the item's extra data. ActivationView answers
 * questions about an item, and MutableActivationView changes it. A tap takes one unit from the
 * storage, and TryToFillActivationStorage adds units when a step is due and then schedules the
 * next step. Once the storage is empty and no cycles are left, an item set to decay is reported as
 * removed.
 */
#include "logic/board/behaviours/activation.h"

#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The private fields are listed under names that differ from those in the code, so renaming a
// field here must leave its Named text alone.
VANT_CLASS(ActivationState, "GameLogic.Player.Items",
    Member(1, _cycleNumber, Named("currentCycleNumber")),
    Member(2, _stepsInCycle, Named("activationInCurrentCycle")),
    Member(3, _nextStepTime, Named("nextEstimatedActivationStorageFillTime")),
    Member(4, _stepStartTime, Named("startTimeOfActivationStorageFill")),
    Member(5, _progress, Named("relativeTimeSpendOnActivationStorageFill")),
    Member(6, _waitingAmount, Named("tempFillForActivationStorage")),
    Member(7, Paused),
    Member(8, _countedUpTo, Named("lastTimeAddTime")));

VANT_ABSTRACT(IActivationCycle, "GameLogic.Player.Items");

VANT_CLASS(ActivationCycle, "GameLogic.Player.Items",
    Base(IActivationCycle),
    TypeCode(1),
    Member(1, ActivationDelay),
    Member(2, FirstCycleStartDelay),
    Member(3, DelayBetweenCycles),
    Member(4, HowManyAreGeneratedInCycle),
    Member(5, ActivationAmountInCycle),
    Member(6, HowManyCycles));

VANT_CLASS(ActivationFeatures, "GameLogic.Player.Items",
    Member(1, ActivationSpawn),
    Member(2, Placement),
    Member(3, ActivationCycle),
    Member(4, StorageMax),
    Member(5, DecayAfterLastCycleProducer),
    Member(6, SpawnVisibility));

VANT_RECORD(ActivationFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(ProducerType),
    Field(RandomMarker),
    Field(InitialSequence),
    Field(Item),
    Field(Weight),
    Field(PlacementStyle),
    Field(ActivationDelay),
    Field(FirstCycleStartDelay),
    Field(DelayBetweenCycles),
    Field(HowManyAreGeneratedInCycle),
    Field(ActivationAmountInCycle),
    Field(HowManyCycles),
    Field(StorageMax),
    Field(DecayProducerType),
    Field(DecayRandomMarker),
    Field(DecayInitialSequence),
    Field(DecayItem),
    Field(DecayWeight),
    Field(ProductVisibility));

namespace {

// A style without a placement throws while the configuration is being converted, so the mistake
// does not wait for a player's tap.
Shared<const IPlacement> PlacementOf(ActivationPlacementStyle style) {
    // The styles are random only in that the board shuffles the cells it takes.
    switch (style) {
        case ActivationPlacementStyle::Near3x3: return MakeShared<Clockwise3x3Placement>();
        case ActivationPlacementStyle::TotalRandomSpot: return MakeShared<AnyEmptyPlacement>();
        case ActivationPlacementStyle::NearRandomSpot: return MakeShared<SpiralPlacement>();
        default: throw ArgumentOutOfRangeException("No placement has the style " + ToString(style), "placementStyle");
    }
}

/// A cycle and its sheet row name the timing alike.
template <class Row>
CycleTiming TimingOf(const Row& row) {
    // Works for both ActivationCycle and ActivationFeaturesSource because their timing fields have
    // the same names. Renaming one in either type breaks the build here.
    return {.StepDelay = row.ActivationDelay,
            .FirstCycleStartDelay = row.FirstCycleStartDelay,
            .DelayBetweenCycles = row.DelayBetweenCycles,
            .AmountPerStep = row.HowManyAreGeneratedInCycle,
            .StepsInCycle = row.ActivationAmountInCycle,
            .Cycles = row.HowManyCycles};
}

} // namespace

// Returns one of the two given pointers and creates nothing. When the second is not better, ties
// included, the first wins.
Ptr<const ActivationState> ActivationState::GetBetter(Ptr<const ActivationState> a, Ptr<const ActivationState> b) {
    return IsSecondBetter(a, b) ? b : a;
}

// Unlike GetBetter, this returns a new state by value. The lambda tells the shared merging code
// which time to read from each state.
ActivationState ActivationState::Combine(Ptr<const ActivationState> a, Ptr<const ActivationState> b,
                                         VantTime timestamp) {
    return Combined(a, b, timestamp, [](const ActivationState& state) { return state.NextFillTime(); });
}

ActivationCycle::ActivationCycle(const CycleTiming& timing)
    : ActivationDelay(timing.StepDelay),
      FirstCycleStartDelay(timing.FirstCycleStartDelay),
      DelayBetweenCycles(timing.DelayBetweenCycles),
      HowManyAreGeneratedInCycle(timing.AmountPerStep),
      ActivationAmountInCycle(timing.StepsInCycle),
      HowManyCycles(timing.Cycles) {}

// Takes whole milliseconds and passes them on to the constructor above. The parameters are in a
// different order from the fields, starting with the first cycle's delay, and integer types
// convert silently, so check the order at each call.
ActivationCycle::ActivationCycle(int64_t firstCycleStartDelay, int32_t activationAmountInCycle,
                                 int32_t howManyAreGeneratedInCycle, int64_t activationDelay,
                                 int64_t delayBetweenCycles, int32_t howManyCycles)
    : ActivationCycle(CycleTiming::FromMilliseconds(firstCycleStartDelay, activationAmountInCycle,
                                                    howManyAreGeneratedInCycle, activationDelay, delayBetweenCycles,
                                                    howManyCycles)) {}

CycleTiming ActivationCycle::Timing() const {
    return TimingOf(*this);
}

// None becomes an EmptyProducer and not a null pointer, which Activable recognises as an item that
// cannot be activated. Any other type yields a constant producer with an amount of 1.
Shared<const IItemSpawner> ActivationFeatures::CreateProducer(ItemType itemType) {
    if (itemType == ItemType::None) return MakeShared<EmptyProducer>();
    return MakeShared<ConstantProducer>(itemType, 1);
}

// The null test comes first, so the type check runs only on an existing producer.
bool ActivationFeatures::Activable() const {
    return ActivationSpawn && !ActivationSpawn.As<EmptyProducer>();
}

// This and the next two methods use ActivationSpawn without a null test, so it must be set before
// they are called.
F64 ActivationFeatures::GetAverageDiamondValuePerItem(IGenerationContext& context) const {
    return ActivationSpawn->AverageItemValue(context);
}

int32_t ActivationFeatures::GetItemsPerActivation() const {
    return ActivationSpawn->SpawnQuantity();
}

Ptr<const ItemDefinition> ActivationFeatures::GetActivationItem(IGenerationContext& context) const {
    return ActivationSpawn->Produce(context);
}

// Builds the activation and the decay producer from separate columns and under separate roll
// history types. Items and weights are paired up before they reach the factory.
ActivationFeatures ActivationFeaturesSource::ToConfigData(const IProducerFactory& producerFactory) const {
    return {
        .ActivationSpawn = producerFactory.Create(RollHistoryType::Activation, ProducerType, RandomMarker,
                                                  InitialSequence, ZipWeights(Item, Weight)),
        .Placement = PlacementOf(PlacementStyle),
        .ActivationCycle = MakeShared<ActivationCycle>(TimingOf(*this)),
        .StorageMax = StorageMax,
        .DecayAfterLastCycleProducer =
            producerFactory.Create(RollHistoryType::Decaying, DecayProducerType, DecayRandomMarker,
                                   DecayInitialSequence, ZipWeights(DecayItem, DecayWeight)),
        .SpawnVisibility = ProductVisibility,
    };
}

bool ActivationView::CanBeActivated() const {
    if (!SupportsActivation()) return false;
    // Items still owed from a partly finished tap can be taken even while activation is paused or
    // the storage is empty, because their unit was already paid.
    if (GetSpecialActivationAmount() >= 1) return true;
    return State() && !ActivationPaused() && GetCurrentAmountInActivationStorage() >= 1;
}

int32_t ActivationView::ItemsPerActivation() const {
    // A partly finished tap reports what is left of it, not the full amount from the definition.
    if (GetSpecialActivationAmount() >= 1) return GetSpecialActivationAmount();
    return _item.Definition().ActivationFeatures->GetItemsPerActivation();
}

int32_t ActivationView::GetSpecialActivationAmount() const {
    return _item.Extra().SpecialActivationAmount;
}

Ptr<const ItemDefinition> ActivationView::ActivationItemType(IGenerationContext& generationContext) const {
    return _item.Definition().ActivationFeatures->GetActivationItem(generationContext);
}

const IPlacement& ActivationView::GetActivationPlacementStyle() const {
    return *_item.Definition().ActivationFeatures->Placement;
}

bool ActivationView::IsActivationStorageFull() const {
    return GetCurrentAmountInActivationStorage() >= _item.Definition().ActivationFeatures->StorageMax;
}

// Has to be called after the unit was taken, since it looks at what remains. The item goes only if
// the storage is empty, the definition asks for decay and the state has no activations left. One
// unit remaining is enough to keep it.
ActivationResult ActivationView::ResultOfCompletedTap() const {
    const ActivationFeatures& features = *_item.Definition().ActivationFeatures;
    const bool isUsedUp = GetCurrentAmountInActivationStorage() < 1 && features.DecayAfterLastCycleAndActivation() &&
                          !_item.Extra().ActivationState->CanStillActivate(features.ActivationCycle->InitialCycles());
    return isUsedUp ? ActivationResult::ItemAddedAndRemoved : ActivationResult::ItemAdded;
}

ActivationResult MutableActivationView::Activate(VantTime timestamp) {
    if (!CanBeActivated()) return ActivationResult::Nothing;

    // Moves the start time forward but keeps the progress made so far, as the second argument is
    // false.
    SetNewStartTimeOfActivationStorageFill(timestamp, false);
    Item().Extra().ActivationStorageState->TryToTake(1);
    return ResultOfCompletedTap();
}

// Hands out one tap's items in portions. With 3 items per activation and portions of 1, the first
// call takes a storage unit and leaves 2 owed, the second leaves 1, and the third clears the debt
// and decides whether the item is used up.
ActivationResult MutableActivationView::SpecialActivate(int32_t takeAmount) {
    if (!CanBeActivated()) return ActivationResult::Nothing;

    MergeItemExtra& extra = Item().Extra();
    int32_t& owed = extra.SpecialActivationAmount;
    if (owed < 1) {
        // Unlike a whole tap, this leaves the timer alone.
        extra.ActivationStorageState->TryToTake(1);
        // Nothing is owed at this point, so ItemsPerActivation gives the definition's full amount.
        owed = ItemsPerActivation() - takeAmount;
        return ActivationResult::ItemAdded;
    }
    if (owed > takeAmount) {
        owed -= takeAmount;
        return ActivationResult::ItemAdded;
    }
    // Set to zero rather than reduced, so a portion larger than the remainder cannot make the debt
    // negative. No unit is taken here, because the first portion paid for it.
    owed = 0;
    return ResultOfCompletedTap();
}

// Performs at most one fill per call. The result is true if anything was added, even when the step
// is not yet complete.
bool MutableActivationView::TryToFillActivationStorage(VantTime timestamp) {
    const Nullable<VantTime> due = GetNextEstimatedActivationStorageFillStep();
    // Nothing happens while the storage is full, no step is scheduled or the step still lies in
    // the future. A step due exactly at the timestamp counts as due.
    if (IsActivationStorageFull() || !due || *due > timestamp) return false;

    const ActivationFeatures& features = *_item.Definition().ActivationFeatures;
    const IActivationCycle& cycle = *features.ActivationCycle;
    ActivationState& state = *Item().Extra().ActivationState;
    const CycleState::Fill fill = state.FillStorage(*Item().Extra().ActivationStorageState,
                                                    cycle.HowManyAreGeneratedToStorage(), features.StorageMax);

    // The cycle data is advanced first and the start time and progress are reset next, because the
    // estimate that follows is calculated from that state. A partial fill skips all this and keeps
    // the current schedule.
    if (fill == CycleState::Fill::Complete) {
        cycle.UpdateActivationCycleData(state);
        SetNewStartTimeOfActivationStorageFill(timestamp, true);
        CalculateNextEstimatedActivationStorageFillTime(timestamp);
        // The estimate may lie in the past, so it is raised to the present: an estimate of 80 at
        // time 100 becomes 100. A null estimate is left alone.
        if (const Nullable<VantTime> next = state.NextStepTime())
            state.SetNextStepTime(VantTime::Max(*next, timestamp));
    }
    return fill != CycleState::Fill::Nothing;
}

void MutableActivationView::SetNewStartTimeOfActivationStorageFill(VantTime timestamp, bool resetRelative) {
    ActivationState& state = *Item().Extra().ActivationState;
    // Takes the later of the two times, so the start never moves backwards. With a start of 50, a
    // timestamp of 40 changes nothing and one of 60 moves it to 60.
    state.SetStepStartTime(VantTime::Max(state.StepStartTime(), timestamp));
    if (resetRelative) state.ResetProgress(timestamp);
}

// Overwrites the scheduled time with a new estimate that takes the item's time boost into account.
// The cycle and progress in the state must be up to date before this runs.
void MutableActivationView::CalculateNextEstimatedActivationStorageFillTime(VantTime currentTime) {
    ActivationState& state = *Item().Extra().ActivationState;
    const IActivationCycle& cycle = *_item.Definition().ActivationFeatures->ActivationCycle;
    state.SetNextStepTime(
        cycle.CalculateNextEstimatedStorageFillTime(state, _item.GetTimeBoostMultiplier(), currentTime));
}

// Shifts the start of the step only. The scheduled end is a separate value, moved by the method
// below, so delaying the whole step takes both calls.
void MutableActivationView::ManualIncreaseStartTimeOfActivationStorageFillTime(VantDuration duration) {
    Item().Extra().ActivationState->PostponeStepStart(duration);
}

void MutableActivationView::ManualIncreaseOfNextEstimatedActivationStorageFillTime(VantDuration duration) {
    Item().Extra().ActivationState->PostponeNextStep(duration);
}

} // namespace GameLogic
