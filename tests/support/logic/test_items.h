// Fills the item and chain libraries of a config by hand, before `FinishConfig`.
#pragma once

#include <string_view>

#include "logic/board/item_type.h"
#include "logic/board/items/item_definition_source.h"

namespace GameLogic {

/// A movable item worth one diamond, whose level is the number that ends its name.
ItemDefinition& AddItem(SharedGameConfig& config, ItemType type, const ItemFeatures& features = {});

/// Adds the chain with its items, each of which merges into the next.
void AddChain(SharedGameConfig& config, std::string_view id, const std::vector<ItemType>& items);

/// The items that the default features refer to, unless the config has them already.
void AddBasicItems(SharedGameConfig& config);

} // namespace GameLogic
