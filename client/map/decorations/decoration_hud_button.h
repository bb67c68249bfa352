// What the HUD's decoration button does on the house view: it clears the HUD away, shows the droplets of the slots for
// which the player owns something, moves the camera to the nearest of them and opens the decoration editing mode.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> DecorationHudButtonTaps();

} // namespace Client
