// The actions of surveys and of social rewards.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterSocialActionTypes(TypeList& types);

} // namespace GameLogic
