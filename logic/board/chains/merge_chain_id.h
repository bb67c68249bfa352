// The key of a merge chain.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(MergeChainId);

} // namespace GameLogic
