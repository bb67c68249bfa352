// How far the player has got with a mail of the legacy inbox.
#pragma once

#include "sdk/core/enum.h"

namespace GameLogic {

VANT_ENUM(InboxItemStatus,
    Unread = 0,
    Read = 1,
    Actioned = 2);

} // namespace GameLogic
