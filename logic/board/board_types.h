// The serializable types of the board, its placements, producers and chains.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterBoardTypes(TypeList& types);

} // namespace GameLogic
