// The scope in which the rows of a table are compiled: the words that rows may use, and the functions that they expand
// to. Only the macros of table.h use it.
#pragma once

#include <initializer_list>

#include "sdk/serialization/describe.h"

namespace Vantor::Detail {

// Converts between an object's untyped address and its config item interface, and reads its key.
template <class Item>
struct ConfigItemDescriber final : ConfigItemAccess {
    // The pointer must become an Item first. The interface may lie at another address inside the
    // object, and only the conversion from Item applies that shift.
    const IGameConfigItem* AsItem(const void* object) const override { return static_cast<const Item*>(object); }
    // dynamic_cast also finds the way back when the interface is a virtual base, where a
    // static_cast would not compile.
    const void* AsObject(const IGameConfigItem* item) const override { return dynamic_cast<const Item*>(item); }
    AnyConfigKey KeyOf(const void* object) const override {
        return AnyConfigKey(ConfigKeyOf(*static_cast<const Item*>(object)));
    }
};

// Has no state: each function works on the TypeInfo passed to it. The constants and small structs
// are members so that a row compiled inside a derived scope can write them as bare words. The type
// of an option selects the SetOption overload that applies it.
class TableBuilder {
public:
    // The options of a member.
    static constexpr auto Hidden = VantMemberFlags::Hidden;
    static constexpr auto NoChecksum = VantMemberFlags::NoChecksum;
    static constexpr auto ServerOnly = VantMemberFlags::ServerOnly;
    static constexpr auto Transient = VantMemberFlags::Transient;
    static constexpr auto ExcludeFromGdprExport = VantMemberFlags::ExcludeFromGdprExport;
    using enum MemberMarks;

    // A struct of its own, though it holds just an integer as RemovedInVersion does, because the
    // overloads of SetOption are told apart by type.
    struct AddedInVersion {
        int32_t Version;
    };
    struct RemovedInVersion {
        int32_t Version;
    };
    struct Named {
        const char* Name;
    };
    struct AsCollection {
        const char* Name;
    };
    // SpellTypeName treats "[]" specially: a list of Int32 is then spelled `Int32[]` instead of a
    // collection name with an argument.
    static constexpr AsCollection AsArray{"[]"};

    template <class Result>
    struct FailureHandler {
        Result (*Handle)(const VantMemberDeserializationFailureParams&);
    };
    // Deduces Result from the handler, so a row needs to name only the function.
    template <class Result>
    static FailureHandler<Result> OnFailure(Result (*handle)(const VantMemberDeserializationFailureParams&)) {
        return {handle};
    }

    // Wraps the value in std::any so that the SetOption overload for attributes takes it, whatever
    // its type.
    template <class A>
    static std::any Attribute(A attribute) {
        return attribute;
    }

protected:
    using MemberGetter = decltype(MemberInfo::Get);
    using MemberSetter = decltype(MemberInfo::Set);

    template <class T>
    static void BeginTable(TypeInfo& type, TypeKind kind, const char* name, const char* typeNamespace) {
        DescribeValue<T>(type, kind, name, typeNamespace);
        // Identify relies on typeid and dynamic_cast to void, which need a class with virtual
        // functions.
        if constexpr (std::is_polymorphic_v<T>) type.Identify = &IdentifyAt<T>;
        // A base may leave the key to the classes that derive from it.
        if constexpr (GameConfigData<T> && requires(const T& item) { ConfigKeyOf(item); }) {
            type.ConfigItem = &AccessInstance<ConfigItemDescriber<T>>;
            // References to this type take their wire type from this key: with an int32_t key, a
            // ConfigItemPointer to it goes out as a VarInt.
            type.Key = &TypeOf<typename T::KeyType>();
        }
    }

    template <class T, class Base>
    static void AddBase(TypeInfo& type) {
        // is_base_of also holds for a class and itself, hence the second condition.
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "This is not a base of the type");
        // C++ forbids a static_cast from a virtual base down to the derived class, so a cast that
        // does not compile marks the base as virtual. OffsetOf needs to know this, because such a
        // base has no fixed offset.
        constexpr bool isVirtual = !requires(Base* base) { static_cast<T*>(base); };
        AddBase(type, TypeOf<Base>(), &UpcastAt<T, Base>, isVirtual);
    }

    template <class... Types>
    static void AddArguments(TypeInfo& type) {
        (AddArgument(type, TypeOf<Types>()), ...);
    }

    static void AddBase(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*), bool isVirtual);
    static void AddArgument(TypeInfo& type, const TypeInfo& argument);
    static void AddMember(TypeInfo& type, const char* name, const TypeInfo& memberType, size_t offset);
    static void AddProperty(TypeInfo& type, const char* name, const TypeInfo& memberType, MemberGetter get,
                            MemberSetter set);
    static void TagLastMember(TypeInfo& type, int32_t tagId);
    static void AddHook(TypeInfo& type, void (*run)(void*, const VantOnDeserializedParams&));
    static void AddAttribute(TypeInfo& type, std::any attribute);
    static void BlockTags(TypeInfo& type, std::initializer_list<int32_t> tags);
    static void ReserveTags(TypeInfo& type, int32_t start, int32_t end);
    static void Rename(TypeInfo& type, const char* name);

    /// Applies options to the last member, whose type is `V`.
    template <class V, class... Options>
    static void SetOptions(TypeInfo& type, const Options&... options) {
        (SetOption(type.Members.back(), options, static_cast<V*>(nullptr)), ...);
    }

    // Class is deduced apart from T, so a hook may be a member function inherited from a base. The
    // two overloads let a hook leave out the parameters.
    template <class T, class Class>
    static void RunHook(T* object, void (Class::*hook)(), const VantOnDeserializedParams&) {
        (object->*hook)();
    }
    template <class T, class Class>
    static void RunHook(T* object, void (Class::*hook)(const VantOnDeserializedParams&),
                        const VantOnDeserializedParams& params) {
        (object->*hook)(params);
    }

private:
    template <class T>
    static DynamicObject IdentifyAt(const void* address) {
        // The address must point at a live T. If that T is a base 16 bytes into a larger object,
        // typeid names the larger type and the dynamic_cast returns the address 16 bytes lower.
        const T* object = static_cast<const T*>(address);
        return {&typeid(*object), dynamic_cast<const void*>(object)};
    }

    template <class T, class Base>
    static void* UpcastAt(void* object) {
        // The step through T is what moves the address. Casting the untyped pointer straight to
        // Base would keep it unchanged, which is wrong for a second base.
        return static_cast<Base*>(static_cast<T*>(object));
    }

    // The last argument is a null V*, which converts to const void* here because these options do
    // not depend on the member's type.
    static void SetOption(MemberInfo& member, VantMemberFlags flags, const void*);
    static void SetOption(MemberInfo& member, MemberMarks marks, const void*);
    static void SetOption(MemberInfo& member, AddedInVersion added, const void*);
    static void SetOption(MemberInfo& member, RemovedInVersion removed, const void*);
    static void SetOption(MemberInfo& member, Named named, const void*);
    static void SetOption(MemberInfo& member, AsCollection collection, const void*);
    static void SetOption(MemberInfo& member, const std::any& attribute, const void*);

    // The null V* serves only to deduce the member's type. The handler's result is assigned rather
    // than constructed, so `value` must already hold a live V.
    template <class Result, class V>
    static void SetOption(MemberInfo& member, FailureHandler<Result> handler, V*) {
        member.OnDeserializationFailure = [handler](void* value,
                                                    const VantMemberDeserializationFailureParams& failure) {
            *static_cast<V*>(value) = handler.Handle(failure);
        };
    }
};

} // namespace Vantor::Detail
