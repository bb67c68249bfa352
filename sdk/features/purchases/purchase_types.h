// The serializable types of this folder.
#pragma once

namespace Vantor {

class TypeList;

void RegisterPurchaseTypes(TypeList& types);

} // namespace Vantor
