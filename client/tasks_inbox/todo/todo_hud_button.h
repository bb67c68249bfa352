// What the HUD's to-do button does, on the house view and on the boards alike: it opens the to-do list over whatever
// is shown.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> ToDoHudButtonTaps();

} // namespace Client
