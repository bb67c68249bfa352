// What this folder adds at start-up.
#pragma once

namespace Vantor {

class Integrations;
class TypeList;

void RegisterSdkMailTypes(TypeList& types);
void AddSdkMailIntegrations(Integrations& integrations);

} // namespace Vantor
