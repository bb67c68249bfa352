// What the board's buttons in the HUD do: the inventory button opens the board's inventory, and the pocket button puts
// the first item that waits in the pocket onto the board. The board's view registers the list, so that the buttons
// answer while a board can be shown.
#pragma once

#include "client/ui/hud/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> BoardHudButtonTaps();

} // namespace Client
