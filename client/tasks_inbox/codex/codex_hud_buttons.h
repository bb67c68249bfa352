// What the HUD's codex button does: it opens the codex, unless a popup is open.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> CodexHudButtonTaps();

} // namespace Client
