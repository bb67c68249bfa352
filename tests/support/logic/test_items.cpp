/*
 * Puts hand-made items and merge chains straight into a config's libraries, with no sheet to
 * parse. Chains and basic items both go through `AddItem`, which returns the stored definition so
 * that the caller can go on editing it.
 */
#include "tests/support/logic/test_items.h"

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/chains/merge_features.h"
#include "logic/config/shared_game_config.h"

namespace GameLogic {

ItemDefinition& AddItem(SharedGameConfig& config, ItemType type, const ItemFeatures& features) {
    constexpr int32_t TypesPerFamily = 30;
    // The level follows from the enum's value: a type with value 64 gets 64 % 30 + 1 = 5.
    const ItemDefinitionSource common{.ConfigKey = type,
                                      .LevelNumber = static_cast<int32_t>(type) % TypesPerFamily + 1,
                                      .Movable = true,
                                      .CostInDiamonds = F64::One};
    return config.Items.Add(common.ToConfigData(features));
}

void AddChain(SharedGameConfig& config, std::string_view id, const std::vector<ItemType>& items) {
    const auto chainId = MergeChainId::FromString(id);
    config.MergeChains.Add(MergeChainDefinition(chainId, MergeChainDefinition::Levels(items.begin(), items.end())));

    for (size_t level = 0; level < items.size(); ++level) {
        ItemFeatures features;
        // The last item has nothing to merge into, so a chain of three items gets two merges.
        if (level + 1 < items.size())
            features.Merge = MakeShared<MergeFeatures>(MergeFeatures::AlwaysInto(items[level + 1]));
        // Set on the stored definition, because the features that `AddItem` takes do not carry the
        // chain.
        AddItem(config, items[level], features).MergeChainRef = VantRef<MergeChainDefinition>::FromKey(chainId);
    }
}

void AddBasicItems(SharedGameConfig& config) {
    for (const ItemType type : {ItemType::None, ItemType::BronzeCoin_03, ItemType::Experience_01}) {
        // Looks for the key only in a library that has been assigned; without one, the item is
        // surely absent.
        if (!config.Items.IsAssigned() || !config.Items.ContainsKey(type)) AddItem(config, type);
    }
}

} // namespace GameLogic
