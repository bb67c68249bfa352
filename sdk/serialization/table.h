// Member tables: the one place where a type states its tags, names and flags. docs/serialization.md shows every row.
//
//     VANT_CLASS(Lantern, "GameLogic.Player",
//         Member(1, LitAt),
//         Member(4, TimesShown, NoChecksum));
#pragma once

#include <cstddef>
#include <utility>

#include "sdk/serialization/description/table_builder.h"
#include "sdk/serialization/description/table_rows.h"
#include "sdk/serialization/type_list.h"

// clang-format off

/// Written with a presence flag, so that a pointer to it or a nullable of it can be null.
#define VANT_CLASS(Type, Namespace, ...) VANT_DETAIL_CONCRETE(, Class, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))

/// Written as its bare members.
#define VANT_STRUCT(Type, Namespace, ...) VANT_DETAIL_CONCRETE(, Struct, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))

/// A base or an interface, written as the type code of the value's own type and then that type's members.
#define VANT_ABSTRACT(Type, Namespace, ...) VANT_DETAIL_ABSTRACT(, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))

/// Has names and no tags: a sheet row, or something that is only printed or exported.
#define VANT_RECORD(Type, Namespace, ...) VANT_DETAIL_TABLE(, Record, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))

/// The table of a class template stands last in the class, under the template's bare name.
#define VANT_GENERIC_CLASS(Type, Namespace, ...) \
    VANT_DETAIL_CONCRETE(friend, Class, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))
#define VANT_GENERIC_STRUCT(Type, Namespace, ...) \
    VANT_DETAIL_CONCRETE(friend, Struct, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))
#define VANT_GENERIC_ABSTRACT(Type, Namespace, ...) \
    VANT_DETAIL_ABSTRACT(friend, Type, Namespace, VANT_DETAIL_ROWS(__VA_ARGS__))

// The rows.

#define VANT_DETAIL_ROW_Field(Name, ...)                                                   \
    AddMember(type, #Name, ::Vantor::TypeOf<decltype(Self::Name)>(), offsetof(Self, Name)); \
    __VA_OPT__(SetOptions<decltype(Self::Name)>(type, __VA_ARGS__);)

#define VANT_DETAIL_ROW_Member(Tag, Name, ...) \
    VANT_DETAIL_ROW_Field(Name, __VA_ARGS__)   \
    TagLastMember(type, Tag);

#define VANT_DETAIL_ROW_Computed(Getter, ...) VANT_DETAIL_PROPERTY(Getter, nullptr, __VA_ARGS__)

#define VANT_DETAIL_ROW_FieldProperty(Getter, Setter, ...)                           \
    VANT_DETAIL_PROPERTY(Getter, [](void* object, void* value) {                     \
        static_cast<Self*>(object)->Setter(std::move(*static_cast<Value*>(value))); \
    }, __VA_ARGS__)

#define VANT_DETAIL_ROW_Property(Tag, Getter, Setter, ...)     \
    VANT_DETAIL_ROW_FieldProperty(Getter, Setter, __VA_ARGS__) \
    TagLastMember(type, Tag);

#define VANT_DETAIL_ROW_OnDeserialized(Function)                                       \
    AddHook(type, [](void* object, const ::Vantor::VantOnDeserializedParams& params) { \
        RunHook(static_cast<Self*>(object), &Self::Function, params);                  \
    });

#define VANT_DETAIL_ROW_Base(...) AddBase<Self, __VA_ARGS__>(type);
#define VANT_DETAIL_ROW_TypeCode(Code) type.TypeCode = Code; type.DeclaresTypeCode = true;
#define VANT_DETAIL_ROW_Attribute(...) AddAttribute(type, __VA_ARGS__);
#define VANT_DETAIL_ROW_Arguments(...) AddArguments<__VA_ARGS__>(type);
#define VANT_DETAIL_ROW_Named(Name) Rename(type, Name);
#define VANT_DETAIL_ROW_AllowNoMembers type.AllowsNoMembers = true;
#define VANT_DETAIL_ROW_BlockedMembers(...) BlockTags(type, {__VA_ARGS__});
#define VANT_DETAIL_ROW_ReservedMembers(Start, End) ReserveTags(type, Start, End);

#define VANT_DETAIL_PROPERTY(Getter, Set, ...)                                                           \
    {                                                                                                    \
        using Value = std::remove_cvref_t<decltype(std::declval<const Self&>().Getter())>;               \
        const auto get = [](const void* object, ::Vantor::FunctionRef<void(const void*)> use) {          \
            auto&& value = static_cast<const Self*>(object)->Getter();                             \
            use(&value);                                                                                 \
        };                                                                                               \
        AddProperty(type, #Getter, ::Vantor::TypeOf<Value>(), get, Set);                                 \
        __VA_OPT__(SetOptions<Value>(type, __VA_ARGS__);)                                                \
    }

// The constructor is named here, where a private one is within reach.
#define VANT_DETAIL_CONCRETE(Specifier, Kind, Type, Namespace, ...) \
    VANT_DETAIL_TABLE(Specifier, Kind, Type, Namespace,             \
        type.Construct = [](void* place) { ::new (place) Self(); }; __VA_ARGS__)

#define VANT_DETAIL_ABSTRACT(Specifier, Type, Namespace, ...) \
    VANT_DETAIL_TABLE(Specifier, Abstract, Type, Namespace,   \
        static_assert(std::is_polymorphic_v<Self>, "An abstract type needs a virtual destructor"); __VA_ARGS__)

// offsetof is sound for any member that does not lie in a virtual base.
#define VANT_DETAIL_TABLE(Specifier, Kind, Type, Namespace, ...)                               \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")    \
    [[maybe_unused]] Specifier const ::Vantor::TypeInfo& VantDescribeType(::Vantor::TypeTag<Type>) { \
        using Self = Type;                                                                     \
        struct VantTable : ::Vantor::Detail::TableBuilder {                                    \
            static void Fill(::Vantor::TypeInfo& type) {                                       \
                BeginTable<Self>(type, ::Vantor::TypeKind::Kind, #Type, Namespace);            \
                __VA_ARGS__                                                                    \
            }                                                                                  \
        };                                                                                     \
        static constinit ::Vantor::TypeSlot slot;                                              \
        return slot.Get(&VantTable::Fill);                                                     \
    }                                                                                          \
    _Pragma("GCC diagnostic pop") static_assert(true)

// clang-format on
