// The ids of offers, of their groups, and of the places in the user interface that each show one group at a time.
#pragma once

#include "sdk/core/references/string_id.h"

namespace Vantor {

VANT_STRING_ID(VantOfferId, "Vantor.Core.Offers");
VANT_STRING_ID(VantOfferGroupId, "Vantor.Core.Offers");
VANT_STRING_ID(OfferPlacementId, "Vantor.Core.Offers");

} // namespace Vantor
