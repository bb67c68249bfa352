// The serializable types of the timed events.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterEventTypes(TypeList& types);

} // namespace GameLogic
