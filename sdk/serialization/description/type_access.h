// The few operations that must be compiled for each container, pointer and config item type. Everything else about
// them is done once, in terms of these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "sdk/core/function_ref.h"

namespace Vantor {
namespace Detail {
class OrderedTable;
}

class AnyConfigKey;
struct IGameConfigItem;

/// A polymorphic object as its most derived type.
struct DynamicObject {
    const std::type_info* CppType;
    const void* Address;
};

/// A value that stands for a number and is looked up by it: an entity kind or a dynamic enumeration.
class NumberedAccess {
public:
    virtual int32_t Get(const void* value) const = 0;
    /// False when nothing has the number.
    virtual bool TrySet(void* value, int32_t number) const = 0;
};

/// A nullable or an owning pointer.
class HolderAccess {
public:
    /// True where the holder begins with its element's address, which the codec then loads without a call.
    const bool IsPlainPointer = false;
    /// True for a shared pointer, which takes its element with `Share` rather than `Adopt`.
    const bool IsSharedPointer = false;

    constexpr explicit HolderAccess(bool isPlainPointer = false, bool isSharedPointer = false)
        : IsPlainPointer(isPlainPointer), IsSharedPointer(isSharedPointer) {}

    /// The element, or null.
    virtual const void* Get(const void* holder) const = 0;
    /// A nullable: replaces the element with a default one and returns it.
    virtual void* Emplace(void* holder) const { return nullptr; }
    /// A pointer: takes over an element made by `TypeInfo::New`.
    virtual void Adopt(void* holder, void* element) const {}
    /// A shared pointer: points at `element`, which is part of the object that `owner` keeps alive.
    virtual void Share(void* holder, std::shared_ptr<void> owner, void* element) const {}
    /// A shared pointer to something immutable: shares the element of `source`. Other holders answer false.
    virtual bool TryShare(void* holder, const void* source) const { return false; }
};

class ListAccess {
public:
    struct Elements {
        const void* First;
        size_t Count;
    };

    virtual Elements Get(const void* list) const = 0;
    /// Returns the first element.
    virtual void* Resize(void* list, size_t count) const = 0;
};

/// A container that is filled one entry at a time. An entry is a key, or a key and a value in a dictionary.
class CollectionAccess {
public:
    using Visitor = FunctionRef<void(const void* key, const void* value)>;

    virtual size_t Count(const void* collection) const = 0;
    virtual void ForEach(const void* collection, Visitor visit) const = 0;
    /// Moves from `key`. A dictionary returns the new default value, and throws if it has the key already.
    virtual void* Add(void* collection, void* key) const = 0;
    /// Mends the lookup after keys were changed in place.
    virtual void Rehash(void* collection) const {}
    /// A set's table, whose items are its elements: walking it needs no call for each of them. Null for others.
    virtual const Detail::OrderedTable* OrderedStorage(const void* collection) const { return nullptr; }
};

class ConfigItemAccess {
public:
    virtual const IGameConfigItem* AsItem(const void* object) const = 0;
    /// Null when the item is of another type.
    virtual const void* AsObject(const IGameConfigItem* item) const = 0;
    virtual AnyConfigKey KeyOf(const void* object) const = 0;
};

} // namespace Vantor
