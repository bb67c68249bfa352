// The serializable types of this folder.
#pragma once

namespace Vantor {

class TypeList;

void RegisterCoreTypes(TypeList& types);

} // namespace Vantor
