// A loot table that stands on its own: some forced items first, then rolls by weight.
#pragma once

#include <utility>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

class IGenerationContext;

/// The rolls from `Start` to `End`, both included, give `Loot`.
struct LootSequence {
    int32_t Start = 0;
    int32_t End = 0;
    VantRef<ItemDefinition> Loot;
};
VANT_DECLARE(LootSequence);

struct LootRoller {
    using Odds = std::vector<std::pair<ItemType, int32_t>>;

    std::vector<LootSequence> RandomLootRollList;
    int32_t TotalWeight = 0;
    /// The sequence under which a player's count of forced items is kept.
    Nullable<std::string> SpawnId;
    std::vector<VantRef<ItemDefinition>> ForcedLoot;
    std::vector<VantRef<ItemDefinition>> StaticLoot;

    static LootRoller FromWeights(ItemType chestType, const Odds& odds, const std::vector<ItemType>& forcedLoot = {});
    static LootRoller FromStaticItems(const std::vector<ItemType>& items);

    Ptr<const ItemDefinition> RollLoot(IGenerationContext& generationContext) const;
};
VANT_DECLARE(LootRoller);

namespace ItemsConfigExtensions {

LootRoller ConstructLootRoller(const LootRoller::Odds& odds, const std::vector<ItemType>& forcedLoot,
                               const std::vector<ItemType>& staticLoot, std::string spawnId);

} // namespace ItemsConfigExtensions

} // namespace GameLogic
