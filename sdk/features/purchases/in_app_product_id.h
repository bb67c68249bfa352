// The config key of something that the stores sell.
#pragma once

#include "sdk/core/references/string_id.h"

namespace Vantor {

VANT_STRING_ID(InAppProductId, "Vantor.Core.InAppPurchase");

} // namespace Vantor
