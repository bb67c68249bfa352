/*
 * Turns sheet rows into spawn settings and runs the spawn timer of an item on them. ToConfigData
 * builds the producers, the placement and the cycle; these settings stay constant, while the
 * mutable view writes the progress into the item's own SpawnState and storage. When a step is due,
 * TryToFillSpawnStorageOrSpawn prefers a free cell and falls back to filling the storage. Spawn
 * takes one product out of the storage and restarts a timer that had come to rest. Whenever the
 * timer restarts, the start time is set before the next step time, which is calculated from the
 * state.
 */
#include "logic/board/behaviours/spawning.h"

#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/placements/placement.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// Only _estimatedDecayTime is declared by SpawnState itself. The other fields are inherited, so a
// rename in a base class has to be followed here.
VANT_CLASS(SpawnState, "GameLogic.Player.Items",
    Member(1, _cycleNumber, Named("currentCycleNumber")),
    Member(2, _stepsInCycle, Named("spawnInCurrentCycle")),
    Member(3, _nextStepTime, Named("nextEstimatedSpawnStorageFillTime")),
    Member(4, _stepStartTime, Named("startTimeOfSpawnStorageFill")),
    Member(5, _progress, Named("relativeTimeSpendOnSpawnStorageFill")),
    Member(6, _waitingAmount, Named("tempFillForSpawnStorage")),
    Member(7, _estimatedDecayTime, Named("estimatedDecayTime")),
    Member(8, _countedUpTo, Named("lastTimeAddTime")));

VANT_ABSTRACT(ISpawnCycle, "GameLogic.Player.Items");

// The type codes tell the subclasses of ISpawnCycle apart, so a further cycle needs a code that
// none of these three uses.
VANT_CLASS(SpawnCycle, "GameLogic.Player.Items",
    Base(ISpawnCycle),
    TypeCode(1),
    Member(1, SpawnDelay),
    Member(2, FirstCycleStartDelay),
    Member(3, DelayBetweenCycles),
    Member(4, HowManyAreGeneratedPerSpawn),
    Member(5, SpawnAmountInCycle),
    Member(6, HowManyCycles));

// Has no members because its timing is fixed in code: a change to Timing() reaches items that
// already exist.
VANT_CLASS(InfiniteSpawnEveryTenSeconds, "GameLogic.Player.Items",
    Base(ISpawnCycle),
    TypeCode(2),
    AllowNoMembers);

VANT_CLASS(SpawnThreeInEveryFiveSeconds, "GameLogic.Player.Items",
    Base(ISpawnCycle),
    TypeCode(3),
    AllowNoMembers);

// The numbers jump from 4 to 6, so they do not simply follow the order of the list.
VANT_CLASS(SpawnFeatures, "GameLogic.Player.Items",
    Member(1, Spawn),
    Member(2, Placement),
    Member(3, SpawnCycle),
    Member(4, StorageMax),
    Member(6, DecayProducer),
    Member(7, SpawnVisibility));

VANT_RECORD(SpawnFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(ProducerType),
    Field(RandomMarker),
    Field(InitialSequence),
    Field(Item),
    Field(Weight),
    Field(SpawnStyle),
    Field(SpawnCycleType),
    Field(SpawnDelay),
    Field(FirstCycleStartDelay),
    Field(DelayBetweenCycles),
    Field(HowManyAreGeneratedPerSpawn),
    Field(SpawnAmountInCycle),
    Field(HowManyCycles),
    Field(StorageMax),
    Field(DecayProducerType),
    Field(DecayRandomMarker),
    Field(DecayInitialSequence),
    Field(DecayItem),
    Field(DecayWeight),
    Field(ProductVisibility));

namespace {

// NoSpawn and Near5x5 have no case and end in the exception, which aborts the conversion of the
// whole row.
Shared<const IPlacement> PlacementOf(SpawnStyle style) {
    switch (style) {
        case SpawnStyle::NearHorizontalAndVertical: return MakeShared<CrossShapePlacement>();
        case SpawnStyle::Near3x3: return MakeShared<Clockwise3x3Placement>();
        case SpawnStyle::Near3x3Bigger: return MakeShared<ClockwiseLarger3x3Placement>();
        case SpawnStyle::RandomSpot: return MakeShared<SpiralPlacement>();
        default: throw ArgumentOutOfRangeException("No placement has the style " + ToString(style), "spawnStyle");
    }
}

// Both fixed cycles share this rhythm and differ only in the pause between bursts and the number
// of bursts. A burst is one cycle of three steps, half a second apart, with one item per step.
CycleTiming BurstsOfThree(VantDuration delayBetweenBursts, int32_t bursts) {
    return {.StepDelay = VantDuration::FromMilliseconds(500),
            .FirstCycleStartDelay = VantDuration::FromSeconds(1),
            .DelayBetweenCycles = delayBetweenBursts,
            .AmountPerStep = 1,
            .StepsInCycle = 3,
            .Cycles = bursts};
}

/// A cycle and its sheet row name the timing alike.
template <class Row>
CycleTiming TimingOf(const Row& row) {
    // Reads the fields by name, so SpawnCycle and SpawnFeaturesSource must keep the same names and
    // compatible types for these six.
    return {.StepDelay = row.SpawnDelay,
            .FirstCycleStartDelay = row.FirstCycleStartDelay,
            .DelayBetweenCycles = row.DelayBetweenCycles,
            .AmountPerStep = row.HowManyAreGeneratedPerSpawn,
            .StepsInCycle = row.SpawnAmountInCycle,
            .Cycles = row.HowManyCycles};
}

} // namespace

// Hands back one of the two pointers rather than a merged state; a stands unless IsSecondBetter
// prefers b.
Ptr<const SpawnState> SpawnState::GetBetter(Ptr<const SpawnState> a, Ptr<const SpawnState> b) {
    return IsSecondBetter(a, b) ? b : a;
}

// The merging is shared with other cycle states; the lambda only tells it which time to read from
// a SpawnState.
SpawnState SpawnState::Combine(Ptr<const SpawnState> a, Ptr<const SpawnState> b, VantTime timestamp) {
    return Combined(a, b, timestamp, [](const SpawnState& state) { return state.NextStepTime(); });
}

void SpawnState::SkipGameTime(VantDuration duration) {
    CycleState::SkipGameTime(duration);
    // The base class does not know this field, so it is shifted here. Moving it back makes the
    // decay come sooner: due at 12:00, a skip of one hour makes it due at 11:00. Without this line
    // the decay would ignore skipped time.
    if (_estimatedDecayTime) *_estimatedDecayTime -= duration;
}

SpawnCycle::SpawnCycle(const CycleTiming& timing)
    : SpawnDelay(timing.StepDelay),
      FirstCycleStartDelay(timing.FirstCycleStartDelay),
      DelayBetweenCycles(timing.DelayBetweenCycles),
      HowManyAreGeneratedPerSpawn(timing.AmountPerStep),
      SpawnAmountInCycle(timing.StepsInCycle),
      HowManyCycles(timing.Cycles) {}

// All six arguments are integers and their order differs from that of the fields, so a swapped
// pair would still compile. Check the order at each call.
SpawnCycle::SpawnCycle(int64_t firstCycleStartDelay, int32_t spawnAmountInCycle, int32_t howManyAreGeneratedInCycle,
                       int64_t spawnDelay, int64_t delayBetweenCycles, int32_t howManyCycles)
    : SpawnCycle(CycleTiming::FromMilliseconds(firstCycleStartDelay, spawnAmountInCycle, howManyAreGeneratedInCycle,
                                               spawnDelay, delayBetweenCycles, howManyCycles)) {}

CycleTiming SpawnCycle::Timing() const {
    return TimingOf(*this);
}

CycleTiming InfiniteSpawnEveryTenSeconds::Timing() const {
    return BurstsOfThree(VantDuration::FromSeconds(10), CycleTiming::Unlimited);
}

// Gives 2 bursts × 3 steps × 1 item = 6 items in all.
CycleTiming SpawnThreeInEveryFiveSeconds::Timing() const {
    return BurstsOfThree(VantDuration::FromSeconds(5), 2);
}

// The names must match exactly and then override `timing` altogether. "infinite" in lower case, or
// an empty type, falls through to a SpawnCycle built from the row's own numbers.
Shared<const ISpawnCycle> ItemsConfigExtensions::ConstructSpawnCycle(std::string_view type, const CycleTiming& timing) {
    if (type == "Infinite") return MakeShared<InfiniteSpawnEveryTenSeconds>();
    if (type == "ThreeInFive") return MakeShared<SpawnThreeInEveryFiveSeconds>();
    return MakeShared<SpawnCycle>(timing);
}

Shared<const IItemSpawner> SpawnFeatures::CreateProducer(ItemType itemType) {
    return ActivationFeatures::CreateProducer(itemType);
}

// There are two ways to have no spawns: a null producer, as NoSpawn() leaves it, and an
// EmptyProducer. Both have to be ruled out, the null first because the cast works on the pointer.
bool SpawnFeatures::Spawnable() const {
    return Spawn && !Spawn.As<EmptyProducer>();
}

// Requires a producer: Spawn is null in NoSpawn(), and nothing here checks for that.
F64 SpawnFeatures::GetAverageDiamondValuePerItem(IGenerationContext& context) const {
    return Spawn->AverageItemValue(context);
}

// Makes two independent producers, one for the spawns and one for the decay, each under its own
// roll history type and with its own marker and sequence. Weights are paired with items by
// position, so the two lists of a row belong together entry by entry.
SpawnFeatures SpawnFeaturesSource::ToConfigData(const IProducerFactory& producerFactory) const {
    return {
        .Spawn = producerFactory.Create(RollHistoryType::Spawning, ProducerType, RandomMarker, InitialSequence,
                                        ZipWeights(Item, Weight)),
        .Placement = PlacementOf(SpawnStyle),
        .SpawnCycle = ItemsConfigExtensions::ConstructSpawnCycle(SpawnCycleType, TimingOf(*this)),
        .StorageMax = StorageMax,
        .DecayProducer = producerFactory.Create(RollHistoryType::Decaying, DecayProducerType, DecayRandomMarker,
                                                DecayInitialSequence, ZipWeights(DecayItem, DecayWeight)),
        .SpawnVisibility = ProductVisibility,
    };
}

// One stored product is enough. An item inside a bubble cannot spawn whatever it has stored, since
// SupportsSpawning() refuses it.
bool SpawnView::CanSpawn() const {
    return StoredAmount() >= 1 && SupportsSpawning();
}

// Valid only for an item with a placement, which NoSpawn() does not have. The reference points
// into the item's settings and does not keep them alive.
const IPlacement& SpawnView::SpawnPlacement() const {
    return *_item.Definition().SpawnFeatures->Placement;
}

// With a maximum of 3, two stored products give false and three give true. With a maximum of 0 the
// comparison is 0 >= 0, so a spawner without a storage counts as full from the start.
bool SpawnView::SpawnStorageFull() const {
    return SupportsSpawning() && StoredAmount() >= _item.Definition().SpawnFeatures->StorageMax;
}

// Every call is a new draw, so ask once per product and keep the answer. The producer must exist;
// check SupportsSpawning() first.
Ptr<const ItemDefinition> SpawnView::SpawnsItemType(IGenerationContext& context) const {
    return _item.Definition().SpawnFeatures->Spawn->Produce(context);
}

void MutableSpawnView::Spawn(bool takeFromStorageContainer, VantTime timestamp) {
    if (!CanSpawn()) return;

    // A full storage had stopped the timer.
    if (SpawnStorageFull()) {
        // While the storage was full the due time was left where it was, perhaps long past.
        // Without a fresh start the freed place would be refilled at once. Only the times are
        // renewed; the cycle does not move on, as it does in StartNextSpawnStorageFill.
        SetNewStartTimeOfSpawnStorageFill(timestamp);
        CalculateNextEstimatedSpawnStorageFillTime(timestamp);
    }
    // Comes after the test for a full storage. Taking first would turn 3 of 3 into 2 of 3, the
    // storage would no longer look full, and the timer would not be restarted.
    if (takeFromStorageContainer) Item().Extra().SpawnStorageState->TryToTake(1);
}

// Handles at most one due step per call. On Spawn only the timer has moved on: no product has been
// drawn, placed or taken from the storage, so that is left to the caller.
SpawnReaction MutableSpawnView::TryToFillSpawnStorageOrSpawn(VantTime timestamp, bool hasEmptySpaceNear) {
    const Nullable<VantTime> due = NextSpawnStorageTimestamp();
    // No due time means that no further step is planned. A step due exactly at `timestamp` already
    // counts.
    if (!due || *due > timestamp) return SpawnReaction::Nothing;

    if (hasEmptySpaceNear) {
        // A free cell wins over the storage, even a full one. The new step starts at `timestamp`,
        // not at the missed due time: due at 10:00 but handled at 10:07, it starts at 10:07.
        StartNextSpawnStorageFill(timestamp);
        return SpawnReaction::Spawn;
    }
    // Leaves the state alone, so the step stays due. A spawner without a storage waits here too,
    // and spawns on the first call that finds a free cell.
    if (SpawnStorageFull()) return SpawnReaction::Nothing;

    const SpawnFeatures& features = *_item.Definition().SpawnFeatures;
    MergeItemExtra& extra = Item().Extra();
    const CycleState::Fill fill = extra.SpawnState->FillStorage(
        *extra.SpawnStorageState, features.SpawnCycle->HowManyAreGeneratedToStorage(), features.StorageMax);
    // Only a complete fill starts the next step. Another result that is not Nothing is still
    // reported as FillStorage, but the cycle is not moved on here.
    if (fill == CycleState::Fill::Complete) StartNextSpawnStorageFill(timestamp);
    return fill == CycleState::Fill::Nothing ? SpawnReaction::Nothing : SpawnReaction::FillStorage;
}

// The cycle moves on first, because the next step time is calculated from the state and has to see
// the new position in the cycle.
void MutableSpawnView::StartNextSpawnStorageFill(VantTime timestamp) {
    _item.Definition().SpawnFeatures->SpawnCycle->UpdateSpawnCycleData(*Item().Extra().SpawnState);
    SetNewStartTimeOfSpawnStorageFill(timestamp);
    CalculateNextEstimatedSpawnStorageFillTime(timestamp);
}

void MutableSpawnView::SetNewStartTimeOfSpawnStorageFill(VantTime timestamp) {
    SpawnState& state = *Item().Extra().SpawnState;
    state.SetStepStartTime(timestamp);
    // Start and progress go together: progress kept from the previous step would count towards the
    // new one and shorten it.
    state.ResetProgress(timestamp);
}

void MutableSpawnView::CalculateNextEstimatedSpawnStorageFillTime(VantTime currentTime) {
    const SpawnFeatures& features = *_item.Definition().SpawnFeatures;
    SpawnState& state = *Item().Extra().SpawnState;
    state.SetNextStepTime(
        features.SpawnCycle->CalculateNextEstimatedStorageFillTime(state, _item.GetTimeBoostMultiplier(), currentTime));
    // No next step time means the cycles are over. The decay is dated to the start time set just
    // before, so it is due at once. This is why SetNewStartTimeOfSpawnStorageFill has to run
    // first; otherwise the decay would get the start of an earlier step.
    if (!state.NextStepTime() && features.DecaysWhenCyclesAreDone()) state.SetEstimatedDecayTime(state.StepStartTime());
}

// Moves the start only. The due time has its own method below, and moving just one of them changes
// the span between the two.
void MutableSpawnView::ManualIncreaseStartTimeOfSpawnStorageFillTime(VantDuration duration) {
    Item().Extra().SpawnState->PostponeStepStart(duration);
}

void MutableSpawnView::ManualIncreaseOfNextEstimatedSpawnStorageFillTime(VantDuration duration) {
    Item().Extra().SpawnState->PostponeNextStep(duration);
}

} // namespace GameLogic
