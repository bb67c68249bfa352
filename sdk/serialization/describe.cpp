/*
 * Fills in the parts of a type description that need no template argument, so the templates in
 * describe.h can share one compiled copy. SetIdentity is the common base of DescribeValue and
 * DescribeZeroable; the other functions add what is special to enumerations, string ids and
 * references.
 */
#include "sdk/serialization/describe.h"

#include <cstring>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/references/string_id.h"
#include "sdk/core/references/vant_ref.h"

namespace Vantor::Detail {
namespace {

template <size_t Size>
void ZeroAt(void* place) {
    std::memset(place, 0, Size);
}

/// For a type whose default value is all zeros. Its description needs no code of its own.
void DescribeZeroable(TypeInfo& type, TypeKind kind, const char* name, const char* typeNamespace, size_t size) {
    SetIdentity(type, kind, name, typeNamespace, size);
    type.IsTriviallyCopyable = true;
    // Construct is given no size, so the width is fixed by the function chosen. Anything but 1, 2
    // or 4 is cleared as 8 bytes, so callers must pass one of those four sizes.
    type.Construct = size == 1 ? &ZeroAt<1> : size == 2 ? &ZeroAt<2> : size == 4 ? &ZeroAt<4> : &ZeroAt<8>;
}

} // namespace

void SetIdentity(TypeInfo& type, TypeKind kind, const char* name, const char* typeNamespace, size_t size) {
    type.Kind = kind;
    type.Namespace = typeNamespace;
    type.Size = size;
    type.SimpleName = name;
    // Turns "Outer::Inner" into "Outer.Inner".
    for (size_t at; (at = type.SimpleName.find("::")) != std::string::npos;) type.SimpleName.replace(at, 2, ".");
}

void DescribeEnum(TypeInfo& type, const EnumTable& table, const TypeInfo& underlying, size_t size) {
    // The names are blank here because the table supplies them just below.
    DescribeZeroable(type, TypeKind::Enum, "", "", size);
    type.SimpleName = table.Name();
    type.Namespace = table.Namespace();
    type.Enum = &table;
    type.Element = &underlying;
}

void DescribeStringId(TypeInfo& type, StringIdKind& kind) {
    DescribeZeroable(type, TypeKind::StringId, kind.Name(), kind.Namespace(), sizeof(const std::string*));
    type.IdKind = &kind;
}

void DescribeReference(TypeInfo& type, TypeKind kind, const TypeInfo& item) {
    if (kind == TypeKind::VantRef) {
        // A VantRef is described by its base, whatever its item; the other references are a bare
        // pointer that starts as null.
        DescribeValue<VantRefBase>(type, kind, "VantRef", CoreNamespace);
    } else {
        DescribeZeroable(type, kind, "", "", sizeof(const void*));
    }
    type.Element = &item;
}

void ThrowRepeatedDictionaryKey() {
    ThrowMappingExists();
}

} // namespace Vantor::Detail
