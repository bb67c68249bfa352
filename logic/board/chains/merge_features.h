// How an item merges, and the two sheets that say so.
#pragma once

#include <string>
#include <vector>

#include "logic/board/chains/merge_mechanics.h"

namespace GameLogic {

class IProducerFactory;

struct MergeFeatures {
    MergeFeatures() = default;
    MergeFeatures(Shared<const IMergeMechanic> mechanic, Shared<const IItemProducer> additionalSpawnProducer);

    // These make a visible result, with one experience item as the additional product.
    explicit MergeFeatures(Shared<const IMergeMechanic> mechanic);
    explicit MergeFeatures(Shared<const IItemProducer> resultProducer);
    explicit MergeFeatures(Shared<const MergeCollection> collection);
    MergeFeatures(bool poorMerge, bool resetTimers, Shared<const IItemProducer> resultProducer);
    static MergeFeatures AlwaysInto(ItemType itemType);

    static MergeFeatures NoMerge();

    bool Mergeable() const;
    /// Compares the mechanics alone.
    bool operator==(const MergeFeatures& other) const;

    Shared<const IMergeMechanic> Mechanic;
    /// What a merge into a high level throws out beside its result; may be null.
    Shared<const IItemProducer> AdditionalSpawnProducer;
};
VANT_DECLARE(MergeFeatures);

/// The columns that both merge sheets have.
struct MergeFeaturesSourceBase {
    ItemType ConfigKey = ItemType::None;
    ItemVisibility ResultVisibility = ItemVisibility::HiddenWithPartiallyVisibleInside;
    bool FlushStorage = false;
    bool ResetTimers = false;
    std::string AdditionalSpawnProducerType = "None";
    std::string AdditionalSpawnRandomMarker;
    std::string AdditionalSpawnInitialSequence;
    std::vector<ItemType> AdditionalSpawnItem;
    std::vector<int32_t> AdditionalSpawnWeight;

    Shared<const IItemProducer> CreateAdditionalProducer(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(MergeFeaturesSourceBase);

struct MergeFeaturesSameSource : MergeFeaturesSourceBase {
    std::string ProducerType;
    std::string RandomMarker;
    std::string InitialSequence;
    std::vector<ItemType> Item;
    std::vector<int32_t> Weight;

    MergeFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(MergeFeaturesSameSource);

struct MergeFeaturesCollectionSource : MergeFeaturesSourceBase {
    std::vector<ItemType> First;
    std::vector<ItemType> Second;
    std::vector<std::string> Producer;

    MergeFeatures ToConfigData(const IProducerFactory& producerFactory) const;
};
VANT_DECLARE(MergeFeaturesCollectionSource);

} // namespace GameLogic
