// The serializable types of this folder.
#pragma once

#include "sdk/serialization/type_list.h"

namespace GameLogic {

void RegisterPropertyTypes(Vantor::TypeList& types);

} // namespace GameLogic
