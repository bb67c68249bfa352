#include "logic/board/behaviours/activation.h"

#include "logic/board/items/merge_item.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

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
    return {.StepDelay = row.ActivationDelay,
            .FirstCycleStartDelay = row.FirstCycleStartDelay,
            .DelayBetweenCycles = row.DelayBetweenCycles,
            .AmountPerStep = row.HowManyAreGeneratedInCycle,
            .StepsInCycle = row.ActivationAmountInCycle,
            .Cycles = row.HowManyCycles};
}

} // namespace

Ptr<const ActivationState> ActivationState::GetBetter(Ptr<const ActivationState> a, Ptr<const ActivationState> b) {
    return IsSecondBetter(a, b) ? b : a;
}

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

ActivationCycle::ActivationCycle(int64_t firstCycleStartDelay, int32_t activationAmountInCycle,
                                 int32_t howManyAreGeneratedInCycle, int64_t activationDelay,
                                 int64_t delayBetweenCycles, int32_t howManyCycles)
    : ActivationCycle(CycleTiming::FromMilliseconds(firstCycleStartDelay, activationAmountInCycle,
                                                    howManyAreGeneratedInCycle, activationDelay, delayBetweenCycles,
                                                    howManyCycles)) {}

CycleTiming ActivationCycle::Timing() const {
    return TimingOf(*this);
}

Shared<const IItemSpawner> ActivationFeatures::CreateProducer(ItemType itemType) {
    if (itemType == ItemType::None) return MakeShared<EmptyProducer>();
    return MakeShared<ConstantProducer>(itemType, 1);
}

bool ActivationFeatures::Activable() const {
    return ActivationSpawn && !ActivationSpawn.As<EmptyProducer>();
}

F64 ActivationFeatures::GetAverageDiamondValuePerItem(IGenerationContext& context) const {
    return ActivationSpawn->AverageItemValue(context);
}

int32_t ActivationFeatures::GetItemsPerActivation() const {
    return ActivationSpawn->SpawnQuantity();
}

Ptr<const ItemDefinition> ActivationFeatures::GetActivationItem(IGenerationContext& context) const {
    return ActivationSpawn->Produce(context);
}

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

bool MergeItem::SupportsActivation() const {
    return !IsInsideBubble() && Definition().ActivationFeatures->Activable();
}

bool MergeItem::CanBeActivated() const {
    if (!SupportsActivation()) return false;
    if (_extra.SpecialActivationAmount >= 1) return true;
    return _extra.ActivationState && !ActivationPaused() && GetCurrentAmountInActivationStorage() >= 1;
}

bool MergeItem::ActivationPaused() const {
    return _extra.ActivationState && _extra.ActivationState->Paused;
}

ActivationResult MergeItem::Activate(VantTime timestamp) {
    if (!CanBeActivated()) return ActivationResult::Nothing;

    SetNewStartTimeOfActivationStorageFill(timestamp, false);
    _extra.ActivationStorageState->TryToTake(1);
    return ResultOfCompletedTap();
}

ActivationResult MergeItem::SpecialActivate(int32_t takeAmount) {
    if (!CanBeActivated()) return ActivationResult::Nothing;

    int32_t& owed = _extra.SpecialActivationAmount;
    if (owed < 1) {
        // Unlike a whole tap, this leaves the timer alone.
        _extra.ActivationStorageState->TryToTake(1);
        owed = ItemsPerActivation() - takeAmount;
        return ActivationResult::ItemAdded;
    }
    if (owed > takeAmount) {
        owed -= takeAmount;
        return ActivationResult::ItemAdded;
    }
    owed = 0;
    return ResultOfCompletedTap();
}

ActivationResult MergeItem::ResultOfCompletedTap() const {
    const ActivationFeatures& features = *Definition().ActivationFeatures;
    const bool isUsedUp = GetCurrentAmountInActivationStorage() < 1 && features.DecayAfterLastCycleAndActivation() &&
                          !_extra.ActivationState->CanStillActivate(features.ActivationCycle->InitialCycles());
    return isUsedUp ? ActivationResult::ItemAddedAndRemoved : ActivationResult::ItemAdded;
}

int32_t MergeItem::ItemsPerActivation() const {
    if (_extra.SpecialActivationAmount >= 1) return _extra.SpecialActivationAmount;
    return Definition().ActivationFeatures->GetItemsPerActivation();
}

Ptr<const ItemDefinition> MergeItem::ActivationItemType(IGenerationContext& generationContext) const {
    return Definition().ActivationFeatures->GetActivationItem(generationContext);
}

const IPlacement& MergeItem::GetActivationPlacementStyle() const {
    return *Definition().ActivationFeatures->Placement;
}

bool MergeItem::IsActivationStorageFull() const {
    return GetCurrentAmountInActivationStorage() >= Definition().ActivationFeatures->StorageMax;
}

int32_t MergeItem::GetCurrentAmountInActivationStorage() const {
    return _extra.ActivationStorageState ? _extra.ActivationStorageState->GetCurrentAmount() : 0;
}

bool MergeItem::TryToFillActivationStorage(VantTime timestamp) {
    const Nullable<VantTime> due = GetNextEstimatedActivationStorageFillStep();
    if (IsActivationStorageFull() || !due || *due > timestamp) return false;

    const ActivationFeatures& features = *Definition().ActivationFeatures;
    const IActivationCycle& cycle = *features.ActivationCycle;
    ActivationState& state = *_extra.ActivationState;
    const CycleState::Fill fill =
        state.FillStorage(*_extra.ActivationStorageState, cycle.HowManyAreGeneratedToStorage(), features.StorageMax);

    if (fill == CycleState::Fill::Complete) {
        cycle.UpdateActivationCycleData(state);
        SetNewStartTimeOfActivationStorageFill(timestamp, true);
        CalculateNextEstimatedActivationStorageFillTime(timestamp);
        if (const Nullable<VantTime> next = state.NextStepTime())
            state.SetNextStepTime(VantTime::Max(*next, timestamp));
    }
    return fill != CycleState::Fill::Nothing;
}

Nullable<VantTime> MergeItem::GetNextEstimatedActivationStorageFillStep() const {
    return _extra.ActivationState ? _extra.ActivationState->NextFillTime() : nullptr;
}

Nullable<VantDuration> MergeItem::HowFarIsNextActivationStorageFillStep(VantTime timestamp) const {
    const Nullable<VantTime> next = GetNextEstimatedActivationStorageFillStep();
    if (!next) return nullptr;
    return *next - timestamp;
}

Nullable<VantDuration> MergeItem::GetCurrentActivationStateDuration() const {
    const auto& cycle = Definition().ActivationFeatures->ActivationCycle;
    if (!cycle || !_extra.ActivationState) return nullptr;
    return cycle->BoostedStepDelay(*_extra.ActivationState, GetTimeBoostMultiplier());
}

VantTime MergeItem::GetStartTimeOfActivationStorageFill() const {
    return _extra.ActivationState->StepStartTime();
}

void MergeItem::SetNewStartTimeOfActivationStorageFill(VantTime timestamp, bool resetRelative) {
    ActivationState& state = *_extra.ActivationState;
    state.SetStepStartTime(VantTime::Max(state.StepStartTime(), timestamp));
    if (resetRelative) state.ResetProgress(timestamp);
}

void MergeItem::CalculateNextEstimatedActivationStorageFillTime(VantTime currentTime) {
    ActivationState& state = *_extra.ActivationState;
    const IActivationCycle& cycle = *Definition().ActivationFeatures->ActivationCycle;
    state.SetNextStepTime(cycle.CalculateNextEstimatedStorageFillTime(state, GetTimeBoostMultiplier(), currentTime));
}

void MergeItem::ManualIncreaseStartTimeOfActivationStorageFillTime(VantDuration duration) {
    _extra.ActivationState->PostponeStepStart(duration);
}

void MergeItem::ManualIncreaseOfNextEstimatedActivationStorageFillTime(VantDuration duration) {
    _extra.ActivationState->PostponeNextStep(duration);
}

} // namespace GameLogic
