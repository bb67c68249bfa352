// The vocabulary of weighted rolls: what a roll is for, and an item with its weight.
#pragma once

#include <utility>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

VANT_ENUM(RollHistoryType, None, Activation, Spawning, Decaying, Merge, Bubble, Chest);

/// For a constant producer the number is a quantity.
using WeightedItem = std::pair<ItemType, int32_t>;

} // namespace GameLogic
