// The actions for development builds.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterDebugActionTypes(TypeList& types);

} // namespace GameLogic
