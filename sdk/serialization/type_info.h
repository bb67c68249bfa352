// The description of a type: the one source from which the codec, reference resolution, the registry, the printer,
// JSON, patches and sheet columns learn its shape. Descriptions are built on first use and never change or go away.
//
// `ValueView` and `ValueRef` (value_ref.h) are the convenient way to work on a value through its description.
#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "sdk/serialization/declare.h"
#include "sdk/serialization/description/type_access.h"
#include "sdk/serialization/serialization_flags.h"
#include "sdk/serialization/wire_data_type.h"

namespace Vantor {

class StringIdKind;
struct WirePlan;

enum class TypeKind : uint8_t {
    // Built-in types
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Char,
    Int32,
    UInt32,
    Int64,
    UInt64,
    UInt128,
    F32,
    F32Vec2,
    F32Vec3,
    F64,
    F64Vec2,
    F64Vec3,
    Float,
    Double,
    String,
    Bytes,
    VantGuid,
    EntityKind,

    Enum, // `Element` is the underlying integer
    DynamicEnum,
    StringId,

    // Types with a member table
    Struct,
    Class,
    Abstract,
    Record, // has no wire form

    // Hold an `Element`, or null
    Nullable,
    Pointer,       // Owned, Shared
    ConfigContent, // GameConfigDataContent

    // Name the config item `Element` by its `Key`
    ConfigItemPointer, // Ptr<const Item>
    VantRef,

    List,       // of `Element`, contiguous
    Collection, // of `Element`: sets, queues and lists of bool
    Dictionary, // from `Key` to `Element`
};

// How a member is printed and exported. None of these touch the wire.
VANT_FLAGS(MemberMarks,
    None = 0,
    SizeOnly = 1 << 0,
    Shorten = 1 << 1,
    Hide = 1 << 2,
    HideInDiff = 1 << 3,
    NotPrinted = 1 << 4,
    Sensitive = 1 << 5,
    JsonIgnore = 1 << 6,
    ForceSerializeByValue = 1 << 7,
    JsonExcludeReadOnlyProperties = 1 << 8,
    JsonSerializeNullCollectionAsEmpty = 1 << 9,
    OnlyInDefaultJson = 1 << 10,
    OnlyInGdprJson = 1 << 11,
    OnlyInAnalyticsJson = 1 << 12);

/// What a member's failure handler is given in place of the value that could not be read.
struct VantMemberDeserializationFailureParams {
    std::vector<uint8_t> MemberPayload; // the value form, without wire type and tag
    std::exception_ptr Exception;
};

struct MemberInfo {
    std::string_view Name;
    int32_t TagId = 0;
    bool IsSerialized = false; // false for members that are only printed, exported or read from sheets
    const TypeInfo* Type = nullptr;
    const TypeInfo* DeclaringType = nullptr;

    VantMemberFlags Flags = VantMemberFlags::None;
    MemberMarks Marks = MemberMarks::None;
    int32_t MinVersion = std::numeric_limits<int32_t>::min();
    int32_t MaxVersion = std::numeric_limits<int32_t>::max(); // exclusive
    std::vector<std::any> Attributes;

    /// What the protocol calls the member's collection, where that is not its usual name: "[]", "HashSet", ….
    std::string_view CollectionName;

    /// From the start of the object to the member or, for a property, to the part of the object that declares it.
    size_t Offset = 0;
    void (*Get)(const void* object, FunctionRef<void(const void* value)> use) = nullptr;
    /// Moves from `value`.
    void (*Set)(void* object, void* value) = nullptr;

    /// Stores a substitute in `value`.
    std::function<void(void* value, const VantMemberDeserializationFailureParams&)> OnDeserializationFailure;

    bool IsProperty() const { return Get != nullptr; }
    bool IsWritable() const { return !Get || Set; }
    bool IsPublic() const { return !Name.starts_with('_') && !Has(MemberMarks::NotPrinted); }
    bool Has(MemberMarks mark) const { return HasFlag(Marks, mark); }

    /// The type's name as the protocol hash and messages spell it.
    std::string TypeName() const;

    template <class A>
    const A* FindAttribute() const {
        for (const std::any& attribute : Attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }
};

struct TypeInfo {
    struct BaseInfo {
        const TypeInfo* Type;
        void* (*Upcast)(void* object);
        bool IsVirtual;
    };

    struct Hook {
        size_t Offset; // of the part of the object that declares it
        void (*Run)(void* object, const VantOnDeserializedParams& params);
    };

    /// From `Start` up to, and not including, `End`.
    struct TagRange {
        int32_t Start;
        int32_t End;
    };

    TypeKind Kind = TypeKind::Record;
    WireDataType WireType = WireDataType::Invalid;

    // The names that reach the protocol hash and messages. A pointer, and a nullable of something that the protocol
    // already lets be null, has the names of its `Element`.
    std::string SimpleName;    // "List"
    std::string Name;          // "List<Int32>"
    std::string QualifiedName; // "System.Collections.Generic.List<System.Int32>"
    std::string_view Namespace;
    std::vector<const TypeInfo*> Arguments;

    const std::type_info* CppType = nullptr;
    size_t Size = 0;
    void (*Construct)(void* place) = nullptr;           // null when there is no default constructor
    void (*Destroy)(void* value) = nullptr;             // null when there is nothing to do
    std::string (*ToText)(const void* value) = nullptr; // the type's own ToString, if it has one
    bool IsTriviallyCopyable = false;
    bool MayHoldVantRefs = false;

    const TypeInfo* Element = nullptr;
    const TypeInfo* Key = nullptr; // of a dictionary, a config item or a reference to one

    // Each is set for the kinds that it serves.
    const EnumTable* Enum = nullptr;
    StringIdKind* IdKind = nullptr;
    const NumberedAccess* Numbered = nullptr;
    const HolderAccess* Holder = nullptr;
    const ListAccess* List = nullptr;
    const CollectionAccess* Collection = nullptr; // also of a dictionary
    const ConfigItemAccess* ConfigItem = nullptr;
    DynamicObject (*Identify)(const void* object) = nullptr; // set when the C++ type is polymorphic

    int32_t TypeCode = 0;
    bool DeclaresTypeCode = false;
    bool AllowsNoMembers = false; // inherited
    std::vector<BaseInfo> Bases;  // the direct ones
    /// Every member: the inherited ones first, each class's in the order of its table.
    std::vector<MemberInfo> Members;
    /// Those of `Members` that have a tag, ascending.
    std::vector<const MemberInfo*> SerializedMembers;
    std::vector<Hook> OnDeserialized; // base-most first
    std::vector<int32_t> BlockedTags;
    std::vector<TagRange> ReservedTags;
    std::vector<std::any> Attributes;

    /// The members as the codec wants them.
    const WirePlan* Plan = nullptr;

    bool IsBuiltin() const { return Kind <= TypeKind::EntityKind; }
    bool IsObject() const { return Kind >= TypeKind::Struct && Kind <= TypeKind::Record; }
    bool IsAbstract() const { return Kind == TypeKind::Abstract; }
    bool IsHolder() const { return Holder != nullptr; }
    bool IsReference() const { return Kind == TypeKind::ConfigItemPointer || Kind == TypeKind::VantRef; }
    bool IsSequence() const { return Kind == TypeKind::List || Kind == TypeKind::Collection; }
    bool IsDictionary() const { return Kind == TypeKind::Dictionary; }
    bool IsGameConfigData() const { return ConfigItem != nullptr; }

    /// What a nullable or a pointer holds; otherwise the type itself.
    const TypeInfo& Unwrapped() const { return IsHolder() ? Element->Unwrapped() : *this; }

    const MemberInfo* FindMember(std::string_view name) const;
    const MemberInfo* FindMemberByTagId(int32_t tagId) const;

    /// True for the type itself too.
    bool IsA(const TypeInfo& base) const;
    /// The type and all its bases, each once, base-most first.
    std::vector<const TypeInfo*> Hierarchy() const;
    /// The `base` part of an object of this type, or null when that is none of its bases.
    void* Upcast(void* object, const TypeInfo& base) const;

    /// A default-constructed object that `delete` can free.
    void* New() const;
    /// A default-constructed object in one allocation with its count of owners, which destroy it as this type. The
    /// memory comes from this thread's current `SharedObjectArena`, if there is one.
    std::shared_ptr<void> NewShared() const;
    void Delete(void* object) const noexcept;

    /// The type's own attribute of type `A`, else that of the nearest base that has one, else null.
    template <class A>
    const A* FindAttribute() const {
        return std::any_cast<A>(FindAttribute(typeid(A)));
    }
    const std::any* FindAttribute(const std::type_info& attributeType) const;

    const std::string& ToString() const { return Name; }
    bool operator==(const TypeInfo& other) const { return this == &other; }
};

/// The description of a type with a member table, if that has been used or registered; else null.
const TypeInfo* FindTypeInfo(const std::type_info& cppType);

/// The description of the object's most derived type, which must have been registered.
const TypeInfo& DynamicTypeOf(const std::type_info& cppType);
template <class T>
    requires std::is_polymorphic_v<T>
const TypeInfo& DynamicTypeOf(const T& object) {
    return DynamicTypeOf(typeid(object));
}

} // namespace Vantor
