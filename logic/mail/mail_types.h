// What the game's mail and surveys contribute at start-up.
#pragma once

#include "logic/vocabulary.h"

namespace Vantor {
class Integrations;
class TypeList;
} // namespace Vantor

namespace GameLogic {

void RegisterMailTypes(TypeList& types);
/// After the SDK's, whose inbox item it replaces.
void AddMailIntegrations(Integrations& integrations);

} // namespace GameLogic
