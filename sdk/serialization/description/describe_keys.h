// The descriptions of enumerations and string ids. They stand apart from describe.h because config keys need them in
// headers that should stay light.
#pragma once

#include <type_traits>

#include "sdk/serialization/description/type_slot.h"

namespace Vantor {

class StringIdKind;

namespace Detail {

void DescribeEnum(TypeInfo& type, const EnumTable& table, const TypeInfo& underlying, size_t size);
void DescribeStringId(TypeInfo& type, StringIdKind& kind);

/// One slot for each `Describer`, a type with a static `Fill`.
template <class Describer>
const TypeInfo& DescriptionBy() {
    static constinit TypeSlot slot;
    return slot.Get(&Describer::Fill);
}

template <class E>
struct EnumDescriber {
    static void Fill(TypeInfo& type) {
        DescribeEnum(type, VantEnumTable(TypeTag<E>()), TypeOf<std::underlying_type_t<E>>(), sizeof(E));
    }
};

template <class Id>
struct StringIdDescriber {
    static void Fill(TypeInfo& type) {
        static_assert(sizeof(Id) == sizeof(void*), "A string id holds nothing but its text");
        DescribeStringId(type, Id::Kind());
    }
};

} // namespace Detail

template <NamedEnum E>
const TypeInfo& VantDescribeType(TypeTag<E>) {
    return Detail::DescriptionBy<Detail::EnumDescriber<E>>();
}

template <class Id>
    requires std::is_same_v<typename Id::StringIdType, Id>
const TypeInfo& VantDescribeType(TypeTag<Id>) {
    return Detail::DescriptionBy<Detail::StringIdDescriber<Id>>();
}

} // namespace Vantor
