// What the board's buttons in the HUD do: the inventory button opens the board's inventory, and the pocket button puts
// the first item that waits in the pocket onto the board. The board's view registers the list, so that the buttons
// answer while a board can be shown. The HUD's pocket button shows what waits there.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace GameLogic {
class ItemDefinition;
}

namespace Client {

std::span<const HudButtonTap> BoardHudButtonTaps();

/// What waits in the pocket of the board that is shown, if anything.
const GameLogic::ItemDefinition* FirstItemInShownPocket();

} // namespace Client
