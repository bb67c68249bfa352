// A hash map that enumerates in insertion order, so that its serialized bytes and checksums never depend on hash
// codes. Replacing a value keeps its position; removing a key and adding it again puts it last.
//
//     for (auto& [key, value] : prices) …       // also pair.Key, pair.Value, prices.Keys(), prices.Values()
//     if (Price* price = prices.TryGetValue(id)) …
//
// As with a vector, adding may move the values, which invalidates references to them. Modifying the map while it is
// being enumerated throws.
#pragma once

#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "sdk/core/collections/ordered_table.h"

namespace Vantor {

template <typename K, typename V>
struct KeyValue {
    K Key;
    V Value;

    bool operator==(const KeyValue&) const = default;
};

namespace Detail {

struct KeyOfPair {
    static constexpr const char* StaleViewMessage = "Container was modified between Keys() and the key set access.";
    template <typename Pair>
    static auto& Of(Pair& pair) {
        return pair.Key;
    }
};

struct ValueOfPair {
    static constexpr const char* StaleViewMessage = "Container was modified between Values() and the value set access.";
    template <typename Pair>
    static auto& Of(Pair& pair) {
        return pair.Value;
    }
};

/// The keys or the values of a dictionary, valid until the dictionary is next modified.
template <typename Pair, typename Element, typename Projection>
class OrderedDictionaryView {
public:
    using value_type = std::remove_const_t<Element>;
    using iterator = OrderedIterator<Pair, Element, Projection>;

    explicit OrderedDictionaryView(const OrderedTable& table) : _table(&table), _version(table.Version()) {}

    int32_t Count() const { return Table().Count(); }
    bool Contains(const Element& wanted) const {
        for (const Element& element : *this) {
            if (element == wanted) return true;
        }
        return false;
    }
    std::vector<value_type> ToVector() const { return std::vector<value_type>(begin(), end()); }

    iterator begin() const { return {Table(), _table->First()}; }
    iterator end() const { return {*_table, OrderedTable::None}; }
    size_t size() const { return static_cast<size_t>(Count()); }
    bool empty() const { return Count() == 0; }

private:
    const OrderedTable& Table() const {
        _table->CheckVersion(_version, Projection::StaleViewMessage);
        return *_table;
    }

    const OrderedTable* _table;
    uint32_t _version;
};

/// A key as an error message shows it; a key with no text form is shown as "?".
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_constructible_v<std::string, const K&>) {
        return std::string(key);
    } else if constexpr (requires { std::string(key.ToString()); }) {
        return std::string(key.ToString());
    } else if constexpr (requires { std::string(ToString(key)); }) {
        return std::string(ToString(key));
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return "?";
    }
}

[[noreturn]] void ThrowKeyNotFound(const std::string& key);
[[noreturn]] void ThrowMappingExists();
[[noreturn]] void ThrowRepeatedKey(const std::type_info& valueType, const std::string& key);

} // namespace Detail

template <typename K, typename V>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = KeyValue<const K, V>;
    using iterator = Detail::OrderedIterator<value_type, value_type>;
    using const_iterator = Detail::OrderedIterator<value_type, const value_type>;

    OrderedDictionary() = default;
    explicit OrderedDictionary(int32_t capacityHint) { Reserve(capacityHint); }
    OrderedDictionary(std::initializer_list<KeyValue<K, V>> pairs) : OrderedDictionary(From(pairs)) {}
    OrderedDictionary(const OrderedDictionary& other) : _table(other._table.template Copy<value_type>()) {}
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) { return *this = OrderedDictionary(other); }
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    /// From anything that yields key and value pairs; a repeated key throws.
    template <typename Range>
    static OrderedDictionary From(const Range& pairs) {
        OrderedDictionary dictionary;
        if constexpr (requires { pairs.size(); }) dictionary.Reserve(static_cast<int32_t>(pairs.size()));
        for (const auto& [key, value] : pairs) {
            if (!dictionary.AddIfAbsent(key, value)) Detail::ThrowRepeatedKey(typeid(V), Detail::KeyText<K>(key));
        }
        return dictionary;
    }

    int32_t Count() const { return _table.Count(); }
    int32_t Capacity() const { return _table.Capacity(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(LookupKey<K> key) const { return Find(key) != nullptr; }

    /// The stored value, or null when the key is absent.
    V* TryGetValue(LookupKey<K> key) { return Find(key); }
    const V* TryGetValue(LookupKey<K> key) const { return Find(key); }

    V GetValueOrDefault(LookupKey<K> key) const { return GetValueOrDefault(key, V()); }
    V GetValueOrDefault(LookupKey<K> key, const V& fallback) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// The stored value; an absent key throws KeyNotFoundException.
    V& At(LookupKey<K> key) { return Require(key); }
    const V& At(LookupKey<K> key) const { return Require(key); }
    /// Read-only on purpose: `map[key] = value` would look like an insertion. Use AddOrReplace, GetOrAdd or At.
    const V& operator[](LookupKey<K> key) const { return Require(key); }

    /// The stored value, which is first added as `V()` when the key is absent: `++counts.GetOrAdd(id)`.
    V& GetOrAdd(K key) {
        if (V* value = Find(key)) return *value;
        _table.NoteModification();
        return _table.Append<value_type>(Table::Hash(key), std::move(key), V()).Value;
    }

    /// Appends the pair; a key that is already present throws ArgumentException.
    void Add(K key, V value) {
        if (!AddIfAbsent(std::move(key), std::move(value))) Detail::ThrowMappingExists();
    }

    /// Appends the pair unless the key is present; true when it was added.
    bool AddIfAbsent(K key, V value) { return AddOrFind(key, value) == nullptr; }

    /// Appends the pair (true), or replaces the key's value where it stands (false).
    bool AddOrReplace(K key, V value) {
        V* existing = AddOrFind(key, value);
        if (existing) *existing = std::move(value);
        return existing == nullptr;
    }

    bool Remove(LookupKey<K> key) {
        _table.NoteModification();
        const int32_t slot = SlotOf(key, Table::Hash(key));
        if (slot == Table::None) return false;
        _table.Remove(slot);
        return true;
    }

    /// Removes the pairs for which `predicate(key, value)` holds, and returns how many those were.
    template <typename Predicate>
    int32_t RemoveWhere(Predicate predicate) {
        return _table.RemoveWhere<value_type>(
            [&](value_type& pair) -> bool { return predicate(pair.Key, pair.Value); });
    }

    /// Keeps the capacity.
    void Clear() { _table.Clear(); }
    void Reserve(int32_t capacity) { _table.Reserve(capacity, Detail::TraitsOf<value_type>()); }

    auto Keys() const { return Detail::OrderedDictionaryView<value_type, const K, Detail::KeyOfPair>(_table); }
    auto Values() { return Detail::OrderedDictionaryView<value_type, V, Detail::ValueOfPair>(_table); }
    auto Values() const { return Detail::OrderedDictionaryView<value_type, const V, Detail::ValueOfPair>(_table); }

    /// A snapshot of the pairs that can be sorted, or walked while the dictionary changes.
    std::vector<KeyValue<K, V>> ToVector() const {
        std::vector<KeyValue<K, V>> pairs;
        pairs.reserve(size());
        for (const auto& [key, value] : *this) pairs.push_back({key, value});
        return pairs;
    }

    iterator begin() { return {_table, _table.First()}; }
    iterator end() { return {_table, Table::None}; }
    const_iterator begin() const { return {_table, _table.First()}; }
    const_iterator end() const { return {_table, Table::None}; }
    size_t size() const { return static_cast<size_t>(Count()); }
    bool empty() const { return IsEmpty(); }

    /// Order counts, as it does in the serialized bytes.
    bool operator==(const OrderedDictionary& other) const { return Detail::HaveSameSequence(*this, other); }

private:
    using Table = Detail::OrderedTable;

    int32_t SlotOf(LookupKey<K> key, uint32_t hash) const {
        return _table.Find<value_type>(hash, [&](const value_type& pair) { return pair.Key == key; });
    }

    V* Find(LookupKey<K> key) const {
        const int32_t slot = SlotOf(key, Table::Hash(key));
        return slot == Table::None ? nullptr : &_table.At<value_type>(slot).Value;
    }

    V& Require(LookupKey<K> key) const {
        V* value = Find(key);
        if (!value) Detail::ThrowKeyNotFound(Detail::KeyText(key));
        return *value;
    }

    /// Moves the pair in and returns null, or leaves both untouched and returns the value that the key already has.
    V* AddOrFind(K& key, V& value) {
        _table.NoteModification();
        const uint32_t hash = Table::Hash(key);
        if (const int32_t slot = SlotOf(key, hash); slot != Table::None) return &_table.At<value_type>(slot).Value;
        _table.Append<value_type>(hash, std::move(key), std::move(value));
        return nullptr;
    }

    Table _table;
};

/// The pairs of `keyOf(element)` and `valueOf(element)` in the order of `source`; a repeated key throws as `From`
/// does.
template <typename Range, typename KeySelector, typename ValueSelector>
auto ToOrderedDictionary(const Range& source, KeySelector keyOf, ValueSelector valueOf) {
    using K = std::remove_cvref_t<std::invoke_result_t<KeySelector&, const std::ranges::range_value_t<Range>&>>;
    using V = std::remove_cvref_t<std::invoke_result_t<ValueSelector&, const std::ranges::range_value_t<Range>&>>;
    OrderedDictionary<K, V> dictionary;
    if constexpr (requires { source.size(); }) dictionary.Reserve(static_cast<int32_t>(source.size()));
    for (const auto& element : source) {
        K key = std::invoke(keyOf, element);
        if (!dictionary.AddIfAbsent(key, std::invoke(valueOf, element))) {
            Detail::ThrowRepeatedKey(typeid(V), Detail::KeyText<K>(key));
        }
    }
    return dictionary;
}

/// The elements of `source` by `keyOf(element)`.
template <typename Range, typename KeySelector>
auto ToOrderedDictionary(const Range& source, KeySelector keyOf) {
    return ToOrderedDictionary(source, std::move(keyOf), [](const auto& element) { return element; });
}

} // namespace Vantor
