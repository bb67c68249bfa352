/*
 * Stores config keys of different types as bytes in one fixed, zeroed buffer, so equality and
 * hashing work on raw memory. `ResolveReference` passes such a key to a resolver and turns each
 * way of failing into an exception.
 */
#include "sdk/core/references/game_config_data.h"

#include <algorithm>
#include <string_view>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/value_error.h"
#include "sdk/serialization/description/raw_value.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {
namespace {

// Copies member by member, recursing down to types without serialized members, and leaves the
// target's bytes in between untouched. With members of 1 byte at offset 0 and 4 bytes at offset 4,
// bytes 1 to 3 keep the target's zeros. A type with a property among its members is copied whole.
void CopyWithoutPadding(const TypeInfo& type, void* target, const void* source) {
    if (type.SerializedMembers.empty() || std::ranges::any_of(type.SerializedMembers, &MemberInfo::IsProperty)) {
        std::memcpy(target, source, type.Size);
        return;
    }
    for (const MemberInfo* member : type.SerializedMembers) {
        CopyWithoutPadding(*member->Type, RawValue::Advance(target, member->Offset),
                           RawValue::Advance(source, member->Offset));
    }
}

} // namespace

AnyConfigKey::AnyConfigKey(const TypeInfo& type, const void* key) : _type(&type) {
    if (!type.IsTriviallyCopyable || type.Size > MaxSize) {
        throw ArgumentException(Format("{0} cannot be the type of a config key", type.Name), "type");
    }
    CopyWithoutPadding(type, _bytes, key);
}

bool AnyConfigKey::IsNull() const {
    return !_type || ValueView(*_type, _bytes).IsNull();
}

std::string AnyConfigKey::ToString() const {
    return _type ? ValueView(*_type, _bytes).ToString() : std::string();
}

size_t AnyConfigKey::GetHashCode() const {
    // Covers the whole buffer, unused tail included, as `operator==` does. The type is left out,
    // so keys of different types can share a hash yet still compare unequal.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(_bytes), MaxSize});
}

bool AnyConfigKey::operator==(const AnyConfigKey& other) const {
    return _type == other._type && std::memcmp(_bytes, other._bytes, MaxSize) == 0;
}

const void* AnyConfigKey::Checked(const TypeInfo& type) const {
    // A key without a type throws NullReferenceException here, so the message below can rely on
    // `_type`.
    if (*Detail::NotNull(_type) == type) return _bytes;
    throw InvalidCastException(Format("Key '{0}' of type {1} is not of type {2}", *this, _type->Name, type.Name));
}

const IGameConfigItem& ResolveReference(const IGameConfigDataResolver* resolver, const TypeInfo& itemType,
                                        const AnyConfigKey& key) {
    if (!resolver) {
        throw ArgumentNullException(
            "resolver",
            Format("Trying to resolve a config data reference to '{0}' (type {1}), but reference resolver is null", key,
                   itemType.Name));
    }

    const IGameConfigItem* item = resolver->TryResolveReference(itemType, key);
    if (!item) {
        throw ValueError<InvalidOperationException>(
            Format("{0}", key),
            Format("Failed to resolve config data reference to '{0}' of type {1}", key, itemType.Name));
    }
    // A found item is still checked against the declared type, when that type has a `ConfigItem`.
    if (itemType.ConfigItem && !itemType.ConfigItem->AsObject(item)) {
        throw InvalidCastException(Format("The config item '{0}' is not of type {1}", key, itemType.Name));
    }
    return *item;
}

} // namespace Vantor
