// The actions of the story, the map and the settings.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterStoryActionTypes(TypeList& types);

} // namespace GameLogic
