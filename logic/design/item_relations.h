// How much production a set of item requirements costs, for balancing the estate's tasks. Editing tools only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "logic/board/item_type.h"

namespace GameLogic {

/// Item types with their counts, in the order in which they were listed.
using ItemCounts = std::vector<std::pair<ItemType, int32_t>>;

/// Where an item stands in its merge chain. The game's editing helpers treat every item alike; a test or a
/// balancing run may hand in a working pair.
struct ItemChainPosition {
    ItemType (*BaseItemType)(ItemType) = nullptr;
    int32_t (*LevelOfItem)(ItemType) = nullptr;

    /// The editing helpers: no base item, and level 1, for every item.
    static ItemChainPosition EditingHelpers();
};

namespace ItemRelations {

/// Base items produced per hour, in the order in which balancing sheets list them. A rate of 0 makes any need of
/// that item infinitely long.
const std::vector<std::pair<ItemType, double>>& BaseItemsPerHour();

/// The hours needed to produce the requirements: each need is turned into base items, and those into hours at the
/// base item's rate. A base item without a rate is logged and skipped.
double TotalDifficultyToFulfillRequirement(const ItemCounts& requirements,
                                           const ItemChainPosition& chain = ItemChainPosition::EditingHelpers());

} // namespace ItemRelations

/// The worth of an item for weighing a task. The table is kept for balancing, but every item is worth the default,
/// so a task's weight counts the kinds of item it asks for.
namespace ItemValues {

inline constexpr int32_t DefaultValueForItem = 1;

const std::vector<std::pair<ItemType, int32_t>>& ValuesForItems();
int32_t Get(ItemType itemType);

} // namespace ItemValues

} // namespace GameLogic
