#include "sdk/core/collections/ordered_dictionary.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/type_name.h"

namespace Vantor::Detail {

void ThrowKeyNotFound(const std::string& key) {
    throw KeyNotFoundException(Format("The key '{0}' is not in the dictionary.", key));
}

void ThrowMappingExists() {
    throw DuplicateKeyException("a mapping already exists for key");
}

void ThrowRepeatedKey(const std::type_info& valueType, const std::string& key) {
    throw ArgumentException(
        Format("Multiple items (of type {0}) in input with the same key '{1}'", CppTypeName(valueType), key));
}

} // namespace Vantor::Detail
