// The rules that a member table must keep and that the compiler cannot check. Breaking one stops start-up.
#pragma once

#include "sdk/serialization/type_info.h"

namespace Vantor {

/// `type` is a class, a struct or an abstract type.
void CheckDeclaration(const TypeInfo& type, bool isPublic);

} // namespace Vantor
