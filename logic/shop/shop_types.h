// The serializable types of the shop, its offers and its products.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic {

void RegisterShopTypes(TypeList& types);

} // namespace GameLogic
