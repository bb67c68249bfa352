// Readable names of C++ types, for diagnostics only. Names that reach the wire come from the type tables.
#pragma once

#include <string>
#include <typeinfo>

namespace Vantor {

/// As the compiler spells it, with its namespaces.
std::string CppTypeName(const std::type_info& type);

} // namespace Vantor
