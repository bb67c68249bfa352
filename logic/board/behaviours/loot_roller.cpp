/*
 * Builds loot tables and rolls items from them. Construction turns each weight into a closed range
 * of whole numbers, laid end to end from 0, so that one random number picks one item. Rolling
 * first hands out the forced items in order, counted under SpawnId in the context's spawn state,
 * and only then draws at random.
 */
#include "logic/board/behaviours/loot_roller.h"

#include "logic/board/behaviours/chest.h"
#include "logic/board/item_kinds.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/producers/generation_context.h"
#include "logic/board/producers/spawn_factory_state.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_STRUCT(LootSequence, "GameLogic.Player.Items",
    Member(1, Start),
    Member(2, End),
    Member(3, Loot));

VANT_STRUCT(LootRoller, "GameLogic.Player.Items",
    Member(1, RandomLootRollList),
    Member(2, TotalWeight),
    Member(3, SpawnId),
    Member(4, ForcedLoot),
    Member(5, StaticLoot));

LootRoller ItemsConfigExtensions::ConstructLootRoller(const LootRoller::Odds& odds,
                                                      const std::vector<ItemType>& forcedLoot,
                                                      const std::vector<ItemType>& staticLoot, std::string spawnId) {
    using Ref = VantRef<ItemDefinition>;
    LootRoller roller{.SpawnId = std::move(spawnId)};
    for (const auto& [item, weight] : odds) {
        // A weight of 0 would give a range that ends before it starts, and a negative one would
        // make the next range overlap this one.
        if (weight < 1) throw ArgumentException("All the item weights should be at least 1!");
        // TotalWeight is still the sum of the earlier weights here, so it must grow only after
        // this line. Weights 3 and 2 give the ranges 0 to 2 and 3 to 4, with a total of 5.
        roller.RandomLootRollList.push_back({roller.TotalWeight, roller.TotalWeight + weight - 1, Ref::FromKey(item)});
        roller.TotalWeight += weight;
    }
    for (const ItemType item : forcedLoot) roller.ForcedLoot.push_back(Ref::FromKey(item));
    for (const ItemType item : staticLoot) roller.StaticLoot.push_back(Ref::FromKey(item));
    return roller;
}

// The key is built from the chest type alone, so rollers for the same type share one count of
// forced items within a spawn state.
LootRoller LootRoller::FromWeights(ItemType chestType, const Odds& odds, const std::vector<ItemType>& forcedLoot) {
    return ItemsConfigExtensions::ConstructLootRoller(
        odds, forcedLoot, {}, std::string(ChestFeatures::LootRollerPrefix) + ToString(chestType));
}

LootRoller LootRoller::FromStaticItems(const std::vector<ItemType>& items) {
    if (items.empty()) throw ArgumentException("Static rolling should have at least item 1!");
    return ItemsConfigExtensions::ConstructLootRoller({}, {}, items, {});
}

// The count is kept outside the roller, which is why this can be const. It rises only while forced
// items remain: with two of them it goes 0, 1, 2 and then stays at 2. A forced item uses up no
// random number.
Ptr<const ItemDefinition> LootRoller::RollLoot(IGenerationContext& generationContext) const {
    SpawnFactoryState& sequences = generationContext.SpawnState();
    const int32_t index = sequences.GetIndexOf(SpawnId.OrEmpty());
    if (index < std::ssize(ForcedLoot)) {
        sequences.IncreaseIndexOf(SpawnId.OrEmpty());
        return Deref(ForcedLoot.at(index));
    }

    const int32_t roll = generationContext.Random().NextInt(TotalWeight);
    for (const LootSequence& sequence : RandomLootRollList) {
        if (sequence.Start <= roll && roll <= sequence.End) return Deref(sequence.Loot);
    }
    return nullptr;
}

} // namespace GameLogic
