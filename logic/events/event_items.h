// Items that an event lends to the player's main board and takes back.
#pragma once

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

/// Puts the item first in the main board's pocket.
void LendEventItem(PlayerModel& player, ItemType type);
/// Removes the type from the main board's pocket, and from the board unless it is covered or in a bubble.
void TakeBackEventItems(PlayerModel& player, ItemType type);

} // namespace GameLogic
