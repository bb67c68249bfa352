// Names the asset pack that holds the art of a decoration or an event currency.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(ConfigAssetPackId);

} // namespace GameLogic
