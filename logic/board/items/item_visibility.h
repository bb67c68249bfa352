// How much of an item the player has uncovered. It only ever moves toward `Visible`.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

VANT_ENUM_OF(ItemVisibility, int32_t, "GameLogic.Player.Items",
    HiddenWithPartiallyVisibleInside = 0,
    PartiallyVisible = 1,
    Visible = 2,
    HiddenWithVisibleInside = 3);

} // namespace GameLogic
