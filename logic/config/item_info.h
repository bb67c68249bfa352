// Stands for an item's row where only its type matters.
#pragma once

#include "logic/board/items/item_definition.h"

namespace GameLogic {

struct ItemInfo {
    GameLogic::ItemType ItemType;

    explicit ItemInfo(const ItemDefinition& definition) : ItemType(ConfigKeyOf(definition)) {}
};

} // namespace GameLogic
