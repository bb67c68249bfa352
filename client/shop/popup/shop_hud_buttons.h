// What the HUD's ways into the shop do: the board's shop button and the title bar's coins and diamonds.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> ShopHudButtonTaps();

} // namespace Client
