// The actions on boards and their items.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterBoardActionTypes(TypeList& types);

} // namespace GameLogic
