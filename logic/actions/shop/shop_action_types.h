// The actions of the shop and its offers.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterShopActionTypes(TypeList& types);

} // namespace GameLogic
