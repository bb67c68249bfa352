// A reference to a config item: its key and, once resolved against a config, the item. It owns nothing, and a
// default-constructed one is null.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "sdk/core/references/game_config_data.h"

namespace Vantor {

/// What references to all item types have in common, and all that they hold.
class VantRefBase {
public:
    constexpr VantRefBase() = default;

    static VantRefBase FromKey(const TypeInfo& itemType, const AnyConfigKey& key);
    static VantRefBase FromItem(const TypeInfo& itemType, const IGameConfigItem* item);
    /// The result has the item's own key, which differs from this one's if that is an alias.
    VantRefBase CreateResolved(const TypeInfo& itemType, const IGameConfigDataResolver* resolver) const;

    bool IsNull() const { return _key.Type() == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    bool IsResolved() const { return _item != nullptr; }

    const AnyConfigKey& KeyObject() const { return _key; }
    const IGameConfigItem* MaybeItem() const { return _item; }

    std::string ToString() const;
    size_t GetHashCode() const { return _key.GetHashCode(); }

    /// A resolved reference equals only one to the very same item, and never an unresolved one.
    bool Equals(const VantRefBase& other) const {
        return _item || other._item ? _item == other._item : _key == other._key;
    }

protected:
    /// Says why there is no item.
    [[noreturn]] void ThrowNoItem(const TypeInfo& itemType) const;

private:
    AnyConfigKey _key;
    const IGameConfigItem* _item = nullptr;
};

/// `T` may be abstract, and need only be complete where the key or the item is used.
template <class T>
class VantRef : public VantRefBase {
public:
    using ItemType = T;

    constexpr VantRef() = default;
    constexpr VantRef(std::nullptr_t) {}

    template <class Item = T>
    static VantRef FromKey(const typename Item::KeyType& key) {
        return VantRef(VantRefBase::FromKey(TypeOf<T>(), AnyConfigKey(key)));
    }
    static VantRef FromItem(const T& item) { return FromItem(Ptr<const T>(&item)); }
    static VantRef FromItem(Ptr<const T> item) { return VantRef(VantRefBase::FromItem(TypeOf<T>(), item.Get())); }

    VantRef CreateResolved(const IGameConfigDataResolver& resolver) const {
        return VantRef(VantRefBase::CreateResolved(TypeOf<T>(), &resolver));
    }

    /// Throws for a null reference.
    auto Key() const { return KeyObject().template As<typename T::KeyType>(); }

    /// Null while unresolved.
    const T* MaybeRef() const { return static_cast<const T*>(MaybeItem()); }

    /// Throws for a null or unresolved reference.
    const T& Ref() const {
        if (!IsResolved()) ThrowNoItem(TypeOf<T>());
        return *MaybeRef();
    }
    const T& operator*() const { return Ref(); }
    const T* operator->() const { return &Ref(); }

    /// The same key and item as a reference to a base or a derived type; throws when the item is not a `U`.
    template <class U>
    VantRef<U> CastItem() const {
        static_assert(std::is_same_v<typename U::KeyType, typename T::KeyType>);
        if (IsResolved()) Cast<U>(*MaybeItem());
        return VantRef<U>(static_cast<const VantRefBase&>(*this));
    }

    bool operator==(std::nullptr_t) const { return IsNull(); }
    bool operator==(const VantRef& other) const { return Equals(other); }

    template <class U>
    bool operator==(const VantRef<U>& other) const {
        constexpr bool areRelated = std::is_base_of_v<T, U> || std::is_base_of_v<U, T>;
        return (areRelated || IsResolved() || IsNull()) && Equals(other);
    }

private:
    template <class U>
    friend class VantRef;

    explicit VantRef(const VantRefBase& reference) : VantRefBase(reference) {}
};

} // namespace Vantor

template <class T>
struct std::hash<Vantor::VantRef<T>> {
    size_t operator()(const Vantor::VantRef<T>& reference) const { return reference.GetHashCode(); }
};
