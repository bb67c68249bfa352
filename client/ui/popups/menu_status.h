// How far a whole screen, such as the board or the HUD, is shown.
#pragma once

#include "sdk/core/enum.h"

namespace Client {

VANT_ENUM(MenuStatus, Initializing = 0, Visible = 1, Hidden = 2, InTransition = 3);

} // namespace Client
