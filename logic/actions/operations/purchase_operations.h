// Hands over what a player has bought.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

struct InAppProductInfo;

namespace MasterFunctions {

void ExecuteSuccessfulInAppPurchase(PlayerModel& player, const InAppProductInfo& product);

} // namespace MasterFunctions
} // namespace GameLogic
