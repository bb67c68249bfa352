// What the estate's hotspots want of the player.
#pragma once

#include "logic/board/item_type.h"

namespace Client::HotspotController {

/// Whether a visible merge goal asks for the item. Throws outside a session.
bool IsActiveMergeGoalItem(GameLogic::ItemType itemType);

} // namespace Client::HotspotController
