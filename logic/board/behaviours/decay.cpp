/*
 * Tracks when an item's life ends and finds what it turns into. Config rows become DecayFeatures,
 * which say whether and how a type decays, while a DecayState holds one item's start, estimated
 * end and counted progress. Combine joins two states by the merge mode, and FromExisting carries a
 * state over or starts a new one. A state built from a timestamp alone has no end yet;
 * CalculateNextEstimatedDecayEndTime has to supply it. The views bring the features and the state
 * of one item together.
 */
#include "logic/board/behaviours/decay.h"

#include "logic/board/behaviours/spawning.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DecayFeatures, "GameLogic.Player.Items",
    Member(1, DoesDecay),
    Member(2, Lifetime),
    Member(3, ItemProducer),
    Member(4, DecayMergeMode),
    Member(5, DoesBoosterAccelerateDecay),
    Member(6, DecayInheritMode));

// The last two members are inherited from TimedProgress and are written under names of their own,
// which must stay the same for stored data to match.
VANT_CLASS(DecayState, "GameLogic.Player.Items",
    Member(1, EstimatedTime),
    Member(2, StartTime),
    Member(3, _progress, Named("relativeTimeSpendOnDecay")),
    Member(4, _countedUpTo, Named("lastTimeAddTime")));

VANT_RECORD(DecayFeaturesSource, "GameLogic.Player.Items",
    Field(ConfigKey),
    Field(DoesDecay),
    Field(Lifetime),
    Field(ProducerType),
    Field(RandomMarker),
    Field(InitialSequence),
    Field(Item),
    Field(Weight),
    Field(DecayMergeMode),
    Field(DecayInheritMode),
    Field(DoesBoosterAccelerateDecay));

namespace {

VantTime Average(VantTime a, VantTime b) {
    return VantTime::FromMillisecondsSinceEpoch((a.MillisecondsSinceEpoch + b.MillisecondsSinceEpoch) / 2);
}

// Stands in for a missing state with a full, unboosted lifetime that starts at the timestamp, so
// the merge modes need no null cases.
DecayState OrNewborn(Ptr<const DecayState> state, const DecayFeatures& features, VantTime timestamp) {
    if (state) return *state;
    DecayState newborn(timestamp);
    newborn.CalculateNextEstimatedDecayEndTime(features.Lifetime, F32::One, timestamp);
    return newborn;
}

} // namespace

// The producer is set even though nothing decays, so ItemProducer is not null.
DecayFeatures DecayFeatures::NoDecay() {
    return {.ItemProducer = MakeShared<ConstantProducer>(ItemType::None, 1)};
}

// Retain makes NeedsDecayState true although DoesDecay is false, so FromExisting hands an existing
// state on unchanged.
DecayFeatures DecayFeatures::NoDecayButInherit() {
    DecayFeatures features = NoDecay();
    features.DecayInheritMode = DecayInheritMode::Retain;
    return features;
}

DecayFeatures DecayFeatures::NoDecayButInheritAndSum() {
    DecayFeatures features = NoDecayButInherit();
    features.DecayMergeMode = DecayMergeMode::Sum;
    return features;
}

// The inherit mode stays at Reset, so FromExisting starts a new state for such an item instead of
// copying the old one.
DecayFeatures DecayFeatures::Decaying(VantDuration lifetime, Shared<const IItemProducer> producer,
                                      GameLogic::DecayMergeMode mergeMode, bool boosterAccelerates) {
    return {.DoesDecay = true,
            .Lifetime = lifetime,
            .ItemProducer = std::move(producer),
            .DecayMergeMode = mergeMode,
            .DoesBoosterAccelerateDecay = boosterAccelerates};
}

// Item and Weight are parallel columns, paired up entry by entry for the producer.
DecayFeatures DecayFeaturesSource::ToConfigData(const IProducerFactory& producerFactory) const {
    return {
        .DoesDecay = DoesDecay,
        .Lifetime = Lifetime,
        .ItemProducer = producerFactory.Create(RollHistoryType::Decaying, ProducerType, RandomMarker, InitialSequence,
                                               ZipWeights(Item, Weight)),
        .DecayMergeMode = DecayMergeMode,
        .DoesBoosterAccelerateDecay = DoesBoosterAccelerateDecay,
        .DecayInheritMode = DecayInheritMode,
    };
}

// The result begins as a copy of a, and the merge modes then replace its start and end. With ends
// 10 and 30 minutes away, Min gives 10 minutes, Average 20, Max 30 and Sum 40.
Owned<DecayState> DecayState::Combine(const DecayFeatures& features, Ptr<const DecayState> a, Ptr<const DecayState> b,
                                      VantTime timestamp) {
    if (!features.DoesDecay) return nullptr;

    auto combined = MakeOwned<DecayState>(a ? *a : DecayState());
    const DecayState first = OrNewborn(a, features, timestamp);
    const DecayState second = OrNewborn(b, features, timestamp);
    // Starts and ends are combined separately, so under Min or Max the two times may come from
    // different items.
    const auto combineTimes = [&](VantTime (*combine)(VantTime, VantTime)) {
        combined->StartTime = combine(first.StartTime, second.StartTime);
        combined->EstimatedTime = combine(first.EstimatedTime, second.EstimatedTime);
    };

    switch (features.DecayMergeMode) {
        case DecayMergeMode::Reset:
            // The progress copied from `a` still counts.
            combined->StartTime = timestamp;
            // StartTime has to be set before this call, because without progress the end is
            // counted from it. With a lifetime of 60 minutes and 20 of progress, the end is 40
            // minutes after the timestamp.
            combined->CalculateNextEstimatedDecayEndTime(features.Lifetime, F32::One, timestamp);
            break;
        case DecayMergeMode::Min: combineTimes(&VantTime::Min); break;
        case DecayMergeMode::Average: combineTimes(&Average); break;
        case DecayMergeMode::Max: combineTimes(&VantTime::Max); break;
        case DecayMergeMode::Sum:
            combined->StartTime = timestamp;
            // Not capped at one lifetime: an item with 15 minutes left and one without a state, at
            // a lifetime of 60, give 75 minutes.
            combined->EstimatedTime =
                timestamp + first.RemainingDuration(timestamp) + second.RemainingDuration(timestamp);
            break;
    }
    return combined;
}

// A retained state keeps its old end time, even if the new features have another lifetime.
Owned<DecayState> DecayState::FromExisting(const DecayFeatures& features, Ptr<const DecayState> existing,
                                           VantTime timestamp) {
    if (existing && features.DecayInheritMode == DecayInheritMode::Retain) return MakeOwned<DecayState>(*existing);
    return features.NeedsDecayState() ? MakeOwned<DecayState>(timestamp) : nullptr;
}

// Without progress the end is counted from the start, so calling late does not postpone it. With
// progress it is counted from now, so progress must be up to date first, or the end slips later by
// the uncounted time. With a lifetime of 60 minutes and 15 counted at 12:15, an unboosted end is
// 13:00.
void DecayState::CalculateNextEstimatedDecayEndTime(VantDuration lifetime, F32 multiplier, VantTime now) {
    const VantTime from = _progress == VantDuration::Zero ? StartTime : now;
    EstimatedTime = from + BoostedDuration(lifetime - _progress, multiplier);
}

// Shifting the start and the end back has the effect of time having passed: an end at 12:40 moves
// to 12:25 after skipping 15 minutes. The counted time moves along, but not to before the epoch.
void DecayState::SkipGameTime(VantDuration duration) {
    StartTime -= duration;
    EstimatedTime -= duration;
    _countedUpTo = VantTime::Max(VantTime::Epoch, _countedUpTo - duration);
}

bool DecayView::IsItemDecayable() const {
    return _item.Definition().DecayFeatures->DoesDecay;
}

bool DecayView::IsItemDecayableWithBoosterAcceleration() const {
    return IsItemDecayable() && _item.Definition().DecayFeatures->DoesBoosterAccelerateDecay;
}

Nullable<VantDuration> DecayView::Lifetime() const {
    if (!IsItemDecayable()) return nullptr;
    return _item.Definition().DecayFeatures->Lifetime;
}

// Measured from the time the state was last counted up to, not from the current time.
Nullable<VantDuration> DecayView::RemainingDuration() const {
    const MergeItemExtra& extra = _item.Extra();
    if (!extra.DecayState) return nullptr;
    return extra.DecayState->RemainingDuration();
}

// A state carried by an item that does not itself decay gives no end here; such an item can still
// get one from its spawner.
Nullable<VantTime> DecayView::GetEstimatedLifeEndTime() const {
    const MergeItemExtra& extra = _item.Extra();
    if (extra.DecayState && IsItemDecayable()) return extra.DecayState->EstimatedTime;
    if (extra.SpawnState && _item.Definition().SpawnFeatures->DecaysWhenCyclesAreDone()) {
        return extra.SpawnState->EstimatedDecayTime();
    }
    return nullptr;
}

// The item's own decay producer goes first, and the spawner's is asked if that one yields nothing.
// Producers get the generation context with its random source, so a second call may give another
// answer.
Ptr<const ItemDefinition> DecayView::DecayProduct(IGenerationContext& generationContext) const {
    const ItemDefinition& definition = _item.Definition();
    if (const auto& producer = definition.DecayFeatures->ItemProducer) {
        if (const Ptr<const ItemDefinition> product = producer->Produce(generationContext)) return product;
    }
    const auto& afterLastCycle = definition.SpawnFeatures->DecayProducer;
    return afterLastCycle ? afterLastCycle->Produce(generationContext) : nullptr;
}

// The item must already carry a decay state. The boost multiplier is read at this moment, so the
// end has to be calculated again when the boost changes.
void MutableDecayView::CalculateNextEstimatedDecayEndTime(VantTime now) {
    DecayState& state = *const_cast<MergeItem&>(_item).Extra().DecayState;
    state.CalculateNextEstimatedDecayEndTime(Lifetime().ValueOrDefault(), _item.GetTimeBoostMultiplier(), now);
}

} // namespace GameLogic
