// The actions on hotspots, the player's level and daily tasks.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterProgressActionTypes(TypeList& types);

} // namespace GameLogic
