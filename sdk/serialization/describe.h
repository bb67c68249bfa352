// The descriptions of the types that need no table: nullables, pointers, config references and
// containers. Each is compiled where it is used as a member, so they are kept as small as can be.
#pragma once

#include <deque>
#include <new>
#include <type_traits>
#include <vector>

#include "sdk/core/references/game_config_data.h"
#include "sdk/serialization/description/describe_keys.h"
#include "sdk/serialization/type_info.h"

namespace Vantor {

// A declaration is enough for the overloads at the end of this header. Code that describes an
// ordered set or dictionary must include its full definition, because the describers call its
// members.
template <class K, class V>
class OrderedDictionary;
template <class T>
class OrderedSet;
template <class T>
class VantRef;

namespace Detail {

constexpr const char* CoreNamespace = "Vantor.Core";
constexpr const char* CollectionsNamespace = "System.Collections.Generic";

/// `name` may be a nested C++ name.
void SetIdentity(TypeInfo& type, TypeKind kind, const char* name, const char* typeNamespace, size_t size);
void DescribeReference(TypeInfo& type, TypeKind kind, const TypeInfo& item);
[[noreturn]] void ThrowRepeatedDictionaryKey();

// The description holds plain function pointers over `void*`, and this puts the type back. It ends
// the value but does not free its memory, which stays with the caller.
template <class T>
void DestroyAt(void* value) {
    static_cast<T*>(value)->~T();
}

// `place` must be raw memory with the size and alignment of T; a value already there would be
// overwritten without being destroyed. The parentheses value-initialize, so a plain number starts
// as 0.
template <class T>
void ConstructAt(void* place) {
    ::new (place) T();
}

// The explicit std::string accepts a ToString that returns a string, a view or a character
// pointer.
template <class T>
std::string TextAt(const void* value) {
    return std::string(static_cast<const T*>(value)->ToString());
}

// Fills in what can be worked out from T alone, by asking the compiler what T supports. An
// operation T lacks is not assigned, and it is no error until something needs it.
template <class T>
void DescribeValue(TypeInfo& type, TypeKind kind, const char* name, const char* typeNamespace) {
    // Code that builds a T through its description knows its size but not its alignment, so an
    // over-aligned type fails to compile.
    static_assert(alignof(T) <= alignof(std::max_align_t));
    SetIdentity(type, kind, name, typeNamespace, sizeof(T));
    type.CppType = &typeid(T);
    type.IsTriviallyCopyable = std::is_trivially_copyable_v<T>;
    // An abstract class, or one without a default constructor, gets no Construct.
    if constexpr (requires { ::new T(); }) type.Construct = &ConstructAt<T>;
    // A trivially destructible type gets no Destroy, as ending it takes no code.
    if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T> && !std::is_trivially_destructible_v<T>) {
        type.Destroy = &DestroyAt<T>;
    }
    if constexpr (requires(const T& value) { std::string(value.ToString()); }) type.ToText = &TextAt<T>;
}

// One constant object for each access type, the same in every source file. Descriptions keep its
// address, so it has to last as long as the program.
template <class Access>
inline constexpr Access AccessInstance{};

// Passes the kind on as an ordinary argument, which leaves the real work to the one
// DescribeReference.
template <TypeKind Kind, class Item>
struct ReferenceDescriber {
    static void Fill(TypeInfo& type) {
        // Checked here rather than as a constraint on the overloads, so that a missing header
        // gives this message and not a failed overload search.
        static_assert(
            GameConfigData<Item> && requires(const Item& item) { ConfigKeyOf(item); },
            "Only a config item with a ConfigKey is written as its key; is its header included?");
        DescribeReference(type, Kind, TypeOf<Item>());
    }
};

// Lets generic code handle a class-based enumeration as a number, through its Id.
template <class E>
struct DynamicEnumDescriber final : NumberedAccess {
    static void Fill(TypeInfo& type) {
        DescribeValue<E>(type, TypeKind::DynamicEnum, E::TypeName, "");
        type.Numbered = &AccessInstance<DynamicEnumDescriber>;
    }

    int32_t Get(const void* value) const override { return static_cast<const E*>(value)->Id(); }

    // An id that E does not know leaves the value as it was and gives false, so the caller decides
    // what to do about it.
    bool TrySet(void* value, int32_t id) const override {
        const Nullable<E> element = E::TryFromId(id);
        if (element) *static_cast<E*>(value) = *element;
        return element.HasValue();
    }
};

template <class T>
struct NullableDescriber final : HolderAccess {
    static void Fill(TypeInfo& type) {
        DescribeValue<Nullable<T>>(type, TypeKind::Nullable, "Nullable", "System");
        type.Holder = &AccessInstance<NullableDescriber>;
        type.Element = &TypeOf<T>();
    }

    const void* Get(const void* holder) const override { return static_cast<const Nullable<T>*>(holder)->Get(); }
    // Makes the element inside the holder and returns its address, so that the caller can fill it
    // in place.
    void* Emplace(void* holder) const override { return &static_cast<Nullable<T>*>(holder)->Emplace(); }
};

// Serves Owned, Shared and GameConfigDataContent alike. The base class is told which of the first
// two it deals with; for config content both flags are false.
template <class Pointer, TypeKind Kind = TypeKind::Pointer>
struct PointerDescriber final : HolderAccess {
    using T = Pointer::ElementType;

    constexpr PointerDescriber() : HolderAccess(IsOwned, IsShared) {}

    static void Fill(TypeInfo& type) {
        DescribeValue<Pointer>(type, Kind, "GameConfigDataContent", "Vantor.Core.Config");
        type.Holder = &AccessInstance<PointerDescriber>;
        type.Element = &TypeOf<T>();
    }

    const void* Get(const void* holder) const override { return static_cast<const Pointer*>(holder)->Get(); }

    // Ownership of `element` passes to the holder, so the caller must not free it afterwards. It
    // has to be a complete T that Owned is able to delete.
    void Adopt(void* holder, void* element) const override {
        *static_cast<Pointer*>(holder) = Pointer(Owned<T>(static_cast<T*>(element)));
    }

    void Share(void* holder, std::shared_ptr<void> owner, void* element) const override {
        // The new pointer shares the count of `owner` but points at `element`, so the element
        // stays alive as long as any such pointer does. For other pointer types the call does
        // nothing.
        if constexpr (IsShared) {
            *static_cast<Pointer*>(holder) = Pointer(std::shared_ptr<T>(std::move(owner), static_cast<T*>(element)));
        }
    }

private:
    static constexpr bool IsShared = std::is_same_v<Pointer, Shared<T>>;
    // The assertion stands inside the branch so that it binds Owned alone. It stops the build if
    // Owned no longer has a standard layout with its object at offset 0.
    static constexpr bool IsOwned = [] {
        if constexpr (std::is_same_v<Pointer, Owned<T>>) {
            static_assert(std::is_standard_layout_v<Pointer> && Pointer::ObjectOffset() == 0);
            return true;
        } else {
            return false;
        }
    }();

public:
    // Lets a copy of the holder point at the same object instead of cloning it. That holds only
    // for a const T, which neither holder can change: Shared<const T> may share, while Shared<T>
    // gives false and leaves the holder untouched, so the caller must copy the element.
    bool TryShare(void* holder, const void* source) const override {
        constexpr bool isShareable = std::is_const_v<T> && std::is_copy_assignable_v<Pointer>;
        if constexpr (isShareable) *static_cast<Pointer*>(holder) = *static_cast<const Pointer*>(source);
        return isShareable;
    }
};

// For elements that lie side by side in memory: a caller gets the first address and a count, and
// can step by the element's size without a call for each one.
template <class T>
struct ListDescriber final : ListAccess {
    static void Fill(TypeInfo& type) {
        DescribeValue<std::vector<T>>(type, TypeKind::List, "List", CollectionsNamespace);
        type.List = &AccessInstance<ListDescriber>;
        type.Element = &TypeOf<T>();
    }

    Elements Get(const void* list) const override {
        const auto& elements = *static_cast<const std::vector<T>*>(list);
        return {elements.data(), elements.size()};
    }

    // Elements up to the smaller count are kept, and new ones are value-initialized: going from 3
    // to 5 keeps three and adds two. Growing may move the storage, so addresses from an earlier
    // call must be fetched again.
    void* Resize(void* list, size_t count) const override {
        auto& elements = *static_cast<std::vector<T>*>(list);
        elements.resize(count);
        return elements.data();
    }
};

/// Whether resolving references could change a key of this type, as it does when a reference names an alias.
template <class K>
constexpr bool MayKeyChange =
    std::is_class_v<K> && !std::is_same_v<K, std::string> && !requires { typename K::StringIdType; };

// For containers whose elements cannot be reached as one array: sets, queues and
// std::vector<bool>. Elements are visited and added one by one.
template <class Container>
struct CollectionDescriber final : CollectionAccess {
    using T = Container::value_type;
    static constexpr bool IsSet = std::is_same_v<Container, OrderedSet<T>>;
    static constexpr bool IsQueue = std::is_same_v<Container, std::deque<T>>;

    static void Fill(TypeInfo& type) {
        DescribeValue<Container>(type, TypeKind::Collection,
                                 IsSet     ? "OrderedSet"
                                 : IsQueue ? "Queue"
                                           : "List",
                                 IsSet ? CoreNamespace : CollectionsNamespace);
        type.Collection = &AccessInstance<CollectionDescriber>;
        type.Element = &TypeOf<T>();
    }

    size_t Count(const void* collection) const override { return static_cast<const Container*>(collection)->size(); }

    void ForEach(const void* collection, Visitor visit) const override {
        // The second argument is null because there is no value beside the element. With
        // std::vector<bool> the element is a temporary, so a visitor must not keep its address.
        for (const T& element : *static_cast<const Container*>(collection)) visit(&element, nullptr);
    }

    // The element is moved from, but the caller still has to destroy it. It arrives complete, so
    // null is returned: there is no place left to fill, unlike in a dictionary.
    void* Add(void* collection, void* element) const override {
        if constexpr (IsSet) {
            static_cast<Container*>(collection)->Add(std::move(*static_cast<T*>(element)));
        } else {
            static_cast<Container*>(collection)->push_back(std::move(*static_cast<T*>(element)));
        }
        return nullptr;
    }

    const OrderedTable* OrderedStorage(const void* collection) const override {
        if constexpr (IsSet) {
            return &static_cast<const Container*>(collection)->Storage();
        } else {
            return nullptr;
        }
    }

    void Rehash(void* collection) const override {
        // Elements changed in place may no longer sit where their hash says, so the set is built
        // anew from their present values. For other element types and containers this compiles to
        // nothing.
        if constexpr (IsSet && MayKeyChange<T>) {
            auto& set = *static_cast<Container*>(collection);
            set = Container::From(set);
        }
    }
};

// Entries are handled as a key and a value: ForEach hands both to the visitor, while Add takes the
// key alone and lets the caller fill in the value afterwards.
template <class K, class V>
struct DictionaryDescriber final : CollectionAccess {
    using Container = OrderedDictionary<K, V>;

    static void Fill(TypeInfo& type) {
        DescribeValue<Container>(type, TypeKind::Dictionary, "OrderedDictionary", CoreNamespace);
        type.Collection = &AccessInstance<DictionaryDescriber>;
        type.Key = &TypeOf<K>();
        type.Element = &TypeOf<V>();
    }

    size_t Count(const void* collection) const override { return static_cast<const Container*>(collection)->size(); }

    void ForEach(const void* collection, Visitor visit) const override {
        for (const auto& entry : *static_cast<const Container*>(collection)) visit(&entry.Key, &entry.Value);
    }

    // Moves the key in and returns the address of its value, for the caller to read into.
    void* Add(void* collection, void* key) const override {
        auto& dictionary = *static_cast<Container*>(collection);
        const size_t countBefore = dictionary.size();
        V& value = dictionary.GetOrAdd(std::move(*static_cast<K*>(key)));
        // GetOrAdd does not say whether the key was there, but the size does: three entries become
        // four for a new key and stay three for a repeated one. Without this check the second
        // value would be read over the first.
        if (dictionary.size() == countBefore) ThrowRepeatedDictionaryKey();
        return &value;
    }

    void Rehash(void* collection) const override {
        if constexpr (MayKeyChange<K>) {
            auto& dictionary = *static_cast<Container*>(collection);
            Container rebuilt;
            // Entries are added in their present order. The keys are copied and the values moved,
            // so the old dictionary is of no use until the rebuilt one replaces it.
            for (auto& entry : dictionary) rebuilt.Add(entry.Key, std::move(entry.Value));
            dictionary = std::move(rebuilt);
        }
    }
};

} // namespace Detail

// Without the constraint this overload would accept every type, and Described would hold for all
// of them.
template <class E>
    requires requires { E::DeclaredValues(); }
const TypeInfo& VantDescribeType(TypeTag<E>) {
    return Detail::DescriptionBy<Detail::DynamicEnumDescriber<E>>();
}

// TypeOf stands in an earlier header, yet it finds this and the overloads below, because TypeTag
// belongs to the same namespace and the lookup follows its argument.
template <class T>
const TypeInfo& VantDescribeType(TypeTag<Nullable<T>>) {
    return Detail::DescriptionBy<Detail::NullableDescriber<T>>();
}

template <class T>
const TypeInfo& VantDescribeType(TypeTag<Owned<T>>) {
    return Detail::DescriptionBy<Detail::PointerDescriber<Owned<T>>>();
}

template <class T>
const TypeInfo& VantDescribeType(TypeTag<Shared<T>>) {
    return Detail::DescriptionBy<Detail::PointerDescriber<Shared<T>>>();
}

template <class Item>
const TypeInfo& VantDescribeType(TypeTag<GameConfigDataContent<Item>>) {
    return Detail::DescriptionBy<Detail::PointerDescriber<GameConfigDataContent<Item>, TypeKind::ConfigContent>>();
}

// Matches only a pointer to a const item.
template <class Item>
const TypeInfo& VantDescribeType(TypeTag<Ptr<const Item>>) {
    return Detail::DescriptionBy<Detail::ReferenceDescriber<TypeKind::ConfigItemPointer, Item>>();
}

template <class Item>
const TypeInfo& VantDescribeType(TypeTag<VantRef<Item>>) {
    return Detail::DescriptionBy<Detail::ReferenceDescriber<TypeKind::VantRef, Item>>();
}

// For bytes, the plain function declared in declare.h is preferred to this template, so
// std::vector<uint8_t> is not described as a list.
template <class T>
const TypeInfo& VantDescribeType(TypeTag<std::vector<T>>) {
    // std::vector<bool> packs its elements into bits and has no array of bool to point at, which
    // ListDescriber needs.
    if constexpr (std::is_same_v<T, bool>) {
        return Detail::DescriptionBy<Detail::CollectionDescriber<std::vector<bool>>>();
    } else {
        return Detail::DescriptionBy<Detail::ListDescriber<T>>();
    }
}

// A deque keeps its elements in separate blocks, so it too goes one element at a time.
template <class T>
const TypeInfo& VantDescribeType(TypeTag<std::deque<T>>) {
    return Detail::DescriptionBy<Detail::CollectionDescriber<std::deque<T>>>();
}

template <class T>
const TypeInfo& VantDescribeType(TypeTag<OrderedSet<T>>) {
    return Detail::DescriptionBy<Detail::CollectionDescriber<OrderedSet<T>>>();
}

// Both K and V need a description of their own, since Fill asks for each.
template <class K, class V>
const TypeInfo& VantDescribeType(TypeTag<OrderedDictionary<K, V>>) {
    return Detail::DescriptionBy<Detail::DictionaryDescriber<K, V>>();
}

} // namespace Vantor
