// Config items, their keys, and the resolver that finds an item by its type and key.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "sdk/serialization/declare.h"
#include "sdk/serialization/description/describe_keys.h"

namespace Vantor {

struct IGameConfigItem {
    virtual ~IGameConfigItem() = default;

protected:
    IGameConfigItem() = default;
    IGameConfigItem(const IGameConfigItem&) = default;
    IGameConfigItem& operator=(const IGameConfigItem&) = default;
};

/// The base of a config item with keys of type `K`. The item has a public `ConfigKey`: a data member where the key is
/// serialized under that very name, else a const function.
template <class K>
struct IGameConfigData : IGameConfigItem {
    using KeyType = K;
};

template <class T>
concept GameConfigData = std::is_base_of_v<IGameConfigItem, T>;

template <class Item>
    requires requires(const Item& item) { item.ConfigKey(); }
typename Item::KeyType ConfigKeyOf(const Item& item) {
    return item.ConfigKey();
}

template <class Item>
    requires std::is_member_object_pointer_v<decltype(&Item::ConfigKey)>
typename Item::KeyType ConfigKeyOf(const Item& item) {
    return item.ConfigKey;
}

/// A key of any type: a string id, an enumeration, an integer, or a small struct of those. Keeping it in this form is
/// what lets a header use `VantRef<Item>` while `Item` is only declared.
class AnyConfigKey {
public:
    static constexpr size_t MaxSize = 16;

    constexpr AnyConfigKey() = default;

    template <class K>
    explicit AnyConfigKey(const K& key) : AnyConfigKey(TypeOf<K>(), &key) {
        static_assert(std::is_trivially_copyable_v<K> && sizeof(K) <= MaxSize, "This type cannot be a config key");
    }
    AnyConfigKey(const TypeInfo& type, const void* key);

    /// Null when there is no key.
    const TypeInfo* Type() const { return _type; }
    const void* Address() const { return _bytes; }
    /// True without a key, and for a null string id.
    bool IsNull() const;

    /// Throws when the key is not a `K`.
    template <class K>
    K As() const {
        K key;
        std::memcpy(static_cast<void*>(&key), Checked(TypeOf<K>()), sizeof(K));
        return key;
    }

    std::string ToString() const;
    size_t GetHashCode() const;
    bool operator==(const AnyConfigKey& other) const;

private:
    const void* Checked(const TypeInfo& type) const;

    const TypeInfo* _type = nullptr;
    alignas(int64_t) unsigned char _bytes[MaxSize] = {}; // padding is zero, so equal keys have equal bytes
};

class IGameConfigDataResolver {
public:
    virtual ~IGameConfigDataResolver() = default;

    /// Null when there is no such item. `itemType` is the type that the reference declares, which may be a base.
    virtual const IGameConfigItem* TryResolveReference(const TypeInfo& itemType, const AnyConfigKey& key) const = 0;

    template <class Item>
    const Item* TryResolve(const typename Item::KeyType& key) const {
        const IGameConfigItem* item = TryResolveReference(TypeOf<Item>(), AnyConfigKey(key));
        return item ? &Cast<Item>(*item) : nullptr;
    }
};

/// Throws when there is no resolver, or when it has no item of that type and key.
const IGameConfigItem& ResolveReference(const IGameConfigDataResolver* resolver, const TypeInfo& itemType,
                                        const AnyConfigKey& key);

/// A config item written with its members, where `Ptr<const Item>` would be written as its key.
template <class Item>
struct GameConfigDataContent {
    using ElementType = Item;

    GameConfigDataContent() = default;
    explicit GameConfigDataContent(Shared<Item> item) : ConfigData(std::move(item)) {}

    Item* Get() const { return ConfigData.Get(); }

    Shared<Item> ConfigData;
};

} // namespace Vantor

template <>
struct std::hash<Vantor::AnyConfigKey> {
    size_t operator()(const Vantor::AnyConfigKey& key) const { return key.GetHashCode(); }
};
