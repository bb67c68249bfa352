// Where an item's looks come from. Its picture is named after its type, so a new item needs nothing but that file:
// `GardenTools_03` is content/art/items/garden_tools_03.svg.
#pragma once

#include <QString>

#include <string>

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace Client::ItemArt {

/// The picture's source, whether or not it has been drawn.
QString PictureOf(GameLogic::ItemType itemType);

/// The item's `SkinName`, or its level for an item that has none.
std::string SkinNameOf(const GameLogic::ItemDefinition& item);

} // namespace Client::ItemArt
