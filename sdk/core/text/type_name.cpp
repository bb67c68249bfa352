/*
 * Demangles a type's name through the C++ ABI, whose malloc'ed result needs `std::free`, or
 * returns the raw name on failure.
 */
#include "sdk/core/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantor {

std::string CppTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

} // namespace Vantor
