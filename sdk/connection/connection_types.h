// The serializable types of the server connection.
#pragma once

namespace Vantor {

class TypeList;

void RegisterConnectionTypes(TypeList& types);

} // namespace Vantor
