// How the ordered containers hash their keys. Hash codes never decide an order, so they may differ between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Vantor {

template <typename... Parts>
size_t CombineHashes(const Parts&... parts);

/// A key type has a `GetHashCode()` member, has a `std::hash`, or is a pair or tuple of key types.
template <typename Key>
size_t HashOfKey(const Key& key) {
    if constexpr (requires { key.GetHashCode(); }) {
        return static_cast<size_t>(key.GetHashCode());
    } else if constexpr (requires { std::tuple_size<Key>::value; }) {
        return std::apply([](const auto&... parts) { return CombineHashes(parts...); }, key);
    } else {
        static_assert(std::is_default_constructible_v<std::hash<Key>>,
                      "A key type needs GetHashCode() (see CombineHashes) or a std::hash specialization");
        return std::hash<Key>{}(key);
    }
}

/// The hash of a key with several members: `size_t GetHashCode() const { return CombineHashes(X, Y); }`.
template <typename... Parts>
size_t CombineHashes(const Parts&... parts) {
    constexpr size_t Multiplier = 0x100000001B3;
    size_t hash = 0;
    ((hash = hash * Multiplier + HashOfKey(parts)), ...);
    return hash;
}

/// What a look-up takes: text keys are found by any string view, without building a string.
template <typename Key>
using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

} // namespace Vantor
