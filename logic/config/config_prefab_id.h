// Names a view in one of the client's libraries, such as the popup or the HUD button of an event.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(ConfigPrefabId);

} // namespace GameLogic
