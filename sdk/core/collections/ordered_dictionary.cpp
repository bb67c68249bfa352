#include "sdk/core/collections/ordered_dictionary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor::Detail {
namespace {

std::string ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace

void ThrowKeyNotFound(const std::string& key) {
    throw KeyNotFoundException(Format("The key '{0}' is not in the dictionary.", key));
}

void ThrowMappingExists() {
    throw DuplicateKeyException("a mapping already exists for key");
}

void ThrowRepeatedKey(const std::type_info& valueType, const std::string& key) {
    throw ArgumentException(
        Format("Multiple items (of type {0}) in input with the same key '{1}'", ReadableName(valueType), key));
}

} // namespace Vantor::Detail
