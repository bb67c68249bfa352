/*
 * Pairs a merge mechanic with an optional producer of an extra item, and builds that pair from
 * code or from sheet rows. The shorter constructors delegate to one another until they reach the
 * one that takes both parts, filling in defaults on the way. The sheet conversions skip those
 * defaults and pass every setting explicitly, with producers made by the factory. One sheet
 * describes merging two equal items, the other lists the pairs that merge.
 */
#include "logic/board/chains/merge_features.h"

#include "logic/board/producers/producer_factory.h"
#include "logic/board/producers/producers.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(MergeFeatures, "GameLogic.Merge",
    Member(1, Mechanic),
    Member(2, AdditionalSpawnProducer));

VANT_RECORD(MergeFeaturesSourceBase, "GameLogic.Merge",
    Field(ConfigKey),
    Field(ResultVisibility),
    Field(FlushStorage),
    Field(ResetTimers),
    Field(AdditionalSpawnProducerType),
    Field(AdditionalSpawnRandomMarker),
    Field(AdditionalSpawnInitialSequence),
    Field(AdditionalSpawnItem),
    Field(AdditionalSpawnWeight));

VANT_RECORD(MergeFeaturesSameSource, "GameLogic.Merge",
    Base(MergeFeaturesSourceBase),
    Field(ProducerType),
    Field(RandomMarker),
    Field(InitialSequence),
    Field(Item),
    Field(Weight));

VANT_RECORD(MergeFeaturesCollectionSource, "GameLogic.Merge",
    Base(MergeFeaturesSourceBase),
    Field(First),
    Field(Second),
    Field(Producer));

MergeFeatures::MergeFeatures(Shared<const IMergeMechanic> mechanic, Shared<const IItemProducer> additionalSpawnProducer)
    : Mechanic(std::move(mechanic)), AdditionalSpawnProducer(std::move(additionalSpawnProducer)) {}

// The other explicit constructors and AlwaysInto end up here, so this is the single place that
// sets their additional product.
MergeFeatures::MergeFeatures(Shared<const IMergeMechanic> mechanic)
    : MergeFeatures(std::move(mechanic), MakeShared<ConstantProducer>(ItemType::Experience_01, 1)) {}

// The mechanic's short constructor is used, so the merge resets timers and keeps storages.
MergeFeatures::MergeFeatures(Shared<const IItemProducer> resultProducer)
    : MergeFeatures(MakeShared<SameItemsMergeMechanic>(std::move(resultProducer), ItemVisibility::Visible)) {}

MergeFeatures::MergeFeatures(Shared<const MergeCollection> collection)
    : MergeFeatures(MakeShared<MergeCollectionMergeMechanics>(std::move(collection), ItemVisibility::Visible)) {}

// The first flag takes the place of the mechanic's flushStorage parameter: passing true, false
// gives a merge that empties the storages of the result and leaves its timers alone.
MergeFeatures::MergeFeatures(bool poorMerge, bool resetTimers, Shared<const IItemProducer> resultProducer)
    : MergeFeatures(MakeShared<SameItemsMergeMechanic>(std::move(resultProducer), poorMerge, resetTimers,
                                                       ItemVisibility::Visible)) {}

MergeFeatures MergeFeatures::AlwaysInto(ItemType itemType) {
    return MergeFeatures(MakeShared<ConstantProducer>(itemType, 1));
}

// Uses the constructor with both parts and a null producer, since the one that takes only a
// mechanic would add an experience item.
MergeFeatures MergeFeatures::NoMerge() {
    return {MakeShared<NoMergeMechanic>(), nullptr};
}

// A default-constructed MergeFeatures has no mechanic and counts as not mergeable, just like one
// from NoMerge.
bool MergeFeatures::Mergeable() const {
    return Mechanic && !Mechanic.As<NoMergeMechanic>();
}

// When either mechanic is missing, the two are equal only if both are. A default-constructed value
// therefore differs from NoMerge, though neither is mergeable.
bool MergeFeatures::operator==(const MergeFeatures& other) const {
    if (!Mechanic || !other.Mechanic) return Mechanic == other.Mechanic;
    return Mechanic->Equals(*other.Mechanic);
}

// Items and weights are separate columns matched by position, so the two lists must be kept in
// step when a row is edited.
Shared<const IItemProducer> MergeFeaturesSourceBase::CreateAdditionalProducer(
    const IProducerFactory& producerFactory) const {
    return producerFactory.Create(RollHistoryType::Merge, AdditionalSpawnProducerType, AdditionalSpawnRandomMarker,
                                  AdditionalSpawnInitialSequence,
                                  ZipWeights(AdditionalSpawnItem, AdditionalSpawnWeight));
}

MergeFeatures MergeFeaturesSameSource::ToConfigData(const IProducerFactory& producerFactory) const {
    const auto result = producerFactory.Create(RollHistoryType::Merge, ProducerType, RandomMarker, InitialSequence,
                                               ZipWeights(Item, Weight));
    return {MakeShared<SameItemsMergeMechanic>(result, FlushStorage, ResetTimers, ResultVisibility),
            CreateAdditionalProducer(producerFactory)};
}

// The three columns are read side by side: First[0], Second[0] and Producer[0] make the first
// entry. Here a producer is given as one string, without the marker, sequence and weights that the
// other sheet has.
MergeFeatures MergeFeaturesCollectionSource::ToConfigData(const IProducerFactory& producerFactory) const {
    const auto toEntry = [&](ItemType first, ItemType second, const std::string& producer) {
        return MergeCollection::Entry(first, second, producerFactory.Create(RollHistoryType::Merge, producer));
    };
    const auto collection = MakeShared<MergeCollection>(Zip(toEntry, First, Second, Producer));

    // The two flag columns land crosswise, and existing sheets are written for that.
    return {MakeShared<MergeCollectionMergeMechanics>(collection, /*flushStorage=*/ResetTimers,
                                                      /*resetTimers=*/FlushStorage, ResultVisibility),
            CreateAdditionalProducer(producerFactory)};
}

} // namespace GameLogic
