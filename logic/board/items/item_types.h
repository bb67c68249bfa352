// The serializable types of items and their behaviours.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterItemTypes(TypeList& types);

} // namespace GameLogic
