// The serializable types of the model, together with those of the core and of the features that a player holds.
#pragma once

namespace Vantor {

class TypeList;

void RegisterModelTypes(TypeList& types);

} // namespace Vantor
