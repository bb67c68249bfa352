// The keys of timed events and their parts that the rest of the logic stores or reports.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

VANT_STRING_ID(EventId);
VANT_STRING_ID(EventCurrencyId);
VANT_STRING_ID(EventOfferId);
VANT_STRING_ID(EventTaskId);
VANT_STRING_ID(GarageCleanupEventId);
VANT_STRING_ID(GarageCleanupPatternId);

} // namespace GameLogic
