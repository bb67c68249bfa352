// Items that an event asks for, and items that it lends to the player's main board and takes back.
#pragma once

#include "logic/board/item_type.h"
#include "logic/vocabulary.h"

namespace GameLogic {

/// What the player could hand in: the visible items of the type on all boards, other than those in bubbles.
int32_t CountItemsAtHand(const PlayerModel& player, ItemType type);

/// Puts the item first in the main board's pocket.
void LendEventItem(PlayerModel& player, ItemType type);
/// Removes the type from the main board's pocket, and from the board unless it is covered or in a bubble.
void TakeBackEventItems(PlayerModel& player, ItemType type);

} // namespace GameLogic
