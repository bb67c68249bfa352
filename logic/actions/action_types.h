// Every action of the game.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterActionTypes(TypeList& types);

} // namespace GameLogic
