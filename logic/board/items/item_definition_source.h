// A row of the common item sheet, which with the rows of the behaviour sheets makes an item definition.
#pragma once

#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/items/item_definition.h"

namespace GameLogic {

/// What the behaviour sheets say about one item. Null stands for a sheet without a row for it.
struct ItemFeatures {
    Shared<const MergeFeatures> Merge;
    Shared<const ActivationFeatures> Activation;
    Shared<const SpawnFeatures> Spawn;
    Shared<const DecayFeatures> Decay;
    Shared<const ChestFeatures> Chest;
    Shared<const CollectableFeatures> Collectable;
    Shared<const BoosterFeatures> Booster;
    Shared<const BubbleFeatures> Bubble;
    Shared<const SinkFeatures> Sink;
    Shared<const ConsumableFeatures> Consumable;
    Shared<const PortalFeatures> Portal;
    Shared<const ChargesFeatures> Charges;
    Shared<const TimeContainerFeatures> TimeContainer;
};

struct ItemDefinitionSource {
    ItemType ConfigKey = ItemType::None;
    std::string PoolTag;
    Nullable<std::string> SkinName;
    int32_t LevelNumber = 0;
    bool Movable = false;
    std::vector<std::string> Tags;
    MergeChainId MergeChain;
    F64 CostInDiamonds;
    std::vector<std::string> ConfirmableMergeResults;

    /// Missing features become those that switch the behaviour off. They refer to `None` and `BronzeCoin_03`, so every
    /// config has these two items.
    ItemDefinition ToConfigData(const ItemFeatures& features = {}) const;
};
VANT_DECLARE(ItemDefinitionSource);

} // namespace GameLogic
