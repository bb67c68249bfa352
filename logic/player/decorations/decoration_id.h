// The key of a decoration.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(DecorationId);

} // namespace GameLogic
