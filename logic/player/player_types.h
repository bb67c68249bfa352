// The serializable types of the player, with those of the folders below.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterPlayerTypes(TypeList& types);

} // namespace GameLogic
