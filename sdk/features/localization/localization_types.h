// The serializable types of this folder.
#pragma once

namespace Vantor {

class TypeList;

void RegisterLocalizationTypes(TypeList& types);

} // namespace Vantor
