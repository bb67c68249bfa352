// The analytics events of the game, for the type registry.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterGameAnalyticsTypes(TypeList& types);

} // namespace GameLogic
