// The actions of the codex.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterCodexActionTypes(TypeList& types);

} // namespace GameLogic
