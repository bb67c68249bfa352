// What the HUD's daily-tasks button does: it opens the day's tasks over the house view.
#pragma once

#include "client/ui/navigation/hud_button_taps.h"

namespace Client {

std::span<const HudButtonTap> DailyTasksHudButtonTaps();

} // namespace Client
