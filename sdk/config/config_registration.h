// What the config system contributes at start-up. docs/config.md shows the order of the steps.
#pragma once

namespace Vantor {

class Integrations;
class TypeList;

/// The types that do not depend on the game's config classes; `GameConfigRepository` adds those that do.
void RegisterConfigTypes(TypeList& types);
void AddConfigIntegrations(Integrations& integrations);

} // namespace Vantor
