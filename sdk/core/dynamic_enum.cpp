#include "sdk/core/dynamic_enum.h"

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"

namespace Vantor {

void DynamicEnumBase::ThrowUnnamed() {
    throw ArgumentNullException("name");
}

void DynamicEnumBase::ThrowRepeatedId(const DynamicEnumBase& first, const DynamicEnumBase& second) {
    throw InvalidOperationException(Format("The id {0} is used by both {1} and {2}", first.Id(), first, second));
}

void DynamicEnumBase::ThrowUnknownId(std::string_view typeName, int32_t id) {
    throw ArgumentException(Format("Unknown id for {0}> '{1}'", typeName, id), "id");
}

void DynamicEnumBase::ThrowUnknownName(std::string_view typeName, std::string_view name) {
    throw ArgumentException(Format("Unknown name for {0}> '{1}'", typeName, name), "name");
}

} // namespace Vantor
