// A hash set that enumerates in insertion order, so that its serialized bytes and checksums never depend on hash
// codes. Removing an element and adding it again puts it last.
#pragma once

#include <initializer_list>
#include <ranges>
#include <vector>

#include "sdk/core/collections/ordered_table.h"

namespace Vantor {

template <typename T>
class OrderedSet {
public:
    using value_type = T;
    using iterator = Detail::OrderedIterator<T, const T>;
    using const_iterator = iterator;

    OrderedSet() = default;
    explicit OrderedSet(int32_t capacityHint) { Reserve(capacityHint); }
    OrderedSet(std::initializer_list<T> elements) { AddRange(elements); }
    OrderedSet(const OrderedSet& other) : _table(other._table.template Copy<T>()) {}
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    /// The first occurrence of each element, in order.
    template <typename Range>
    static OrderedSet From(const Range& elements) {
        OrderedSet set;
        set.AddRange(elements);
        return set;
    }

    int32_t Count() const { return _table.Count(); }
    int32_t Capacity() const { return _table.Capacity(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(LookupKey<T> element) const { return SlotOf(element, Table::Hash(element)) != Table::None; }

    /// Appends the element unless it is present; true when it was added.
    bool Add(T element) {
        _table.NoteModification();
        const uint32_t hash = Table::Hash(element);
        if (SlotOf(element, hash) != Table::None) return false;
        _table.Append<T>(hash, std::move(element));
        return true;
    }
    bool AddLast(T element) { return Add(std::move(element)); }

    template <typename Range>
    void AddRange(const Range& elements) {
        for (const auto& element : elements) Add(element);
    }

    bool Remove(LookupKey<T> element) {
        _table.NoteModification();
        const int32_t slot = SlotOf(element, Table::Hash(element));
        if (slot == Table::None) return false;
        _table.Remove(slot);
        return true;
    }

    /// Returns how many elements were removed.
    template <typename Predicate>
    int32_t RemoveWhere(Predicate predicate) {
        return _table.RemoveWhere<T>([&](const T& element) -> bool { return predicate(element); });
    }

    /// Keeps the capacity.
    void Clear() { _table.Clear(); }
    void Reserve(int32_t capacity) { _table.Reserve(capacity, Detail::TraitsOf<T>()); }

    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

    iterator begin() const { return {_table, _table.First()}; }
    iterator end() const { return {_table, Table::None}; }
    size_t size() const { return static_cast<size_t>(Count()); }
    bool empty() const { return IsEmpty(); }

    /// The table itself, which the serializer walks without an iterator's checks.
    const Detail::OrderedTable& Storage() const { return _table; }

    /// Order counts, as it does in the serialized bytes.
    bool operator==(const OrderedSet& other) const { return Detail::HaveSameSequence(*this, other); }

private:
    using Table = Detail::OrderedTable;

    int32_t SlotOf(LookupKey<T> element, uint32_t hash) const {
        return _table.Find<T>(hash, [&](const T& candidate) { return candidate == element; });
    }

    Table _table;
};

/// The first occurrence of each element of `source`, in order; repeats are skipped, as `From` skips them.
template <typename Range>
OrderedSet<std::ranges::range_value_t<Range>> ToOrderedSet(const Range& source) {
    return OrderedSet<std::ranges::range_value_t<Range>>::From(source);
}

} // namespace Vantor
