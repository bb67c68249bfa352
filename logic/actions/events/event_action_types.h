// The actions of timed events.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterEventActionTypes(TypeList& types);

} // namespace GameLogic
