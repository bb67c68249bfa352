// Class names for log lines and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With namespaces, joined by dots: "Client.MenuController".
std::string FullTypeName(const std::type_info& type);
/// Without namespaces and template arguments: "MenuController".
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
