// The storage behind OrderedDictionary and OrderedSet: a chained hash table whose entries are also linked in insertion
// order. It knows its items only through ItemTraits, so it is compiled once, and a container can be declared, moved
// and destroyed where its item type is incomplete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "sdk/core/collections/key_hash.h"

namespace Vantor::Detail {

struct ItemTraits {
    size_t Size;
    /// Moves an item into raw storage and ends the original.
    void (*Relocate)(void* from, void* to) noexcept;
    void (*Destroy)(void* item) noexcept;
};

template <typename Item>
const ItemTraits& TraitsOf() {
    static_assert(alignof(Item) <= alignof(std::max_align_t));
    static constexpr ItemTraits Traits{
        sizeof(Item),
        [](void* from, void* to) noexcept {
            ::new (to) Item(std::move(*static_cast<Item*>(from)));
            static_cast<Item*>(from)->~Item();
        },
        [](void* item) noexcept { static_cast<Item*>(item)->~Item(); },
    };
    return Traits;
}

class OrderedTable {
public:
    static constexpr int32_t None = -1;
    static constexpr int32_t MinNonZeroCapacity = 4;

    OrderedTable() = default;
    OrderedTable(OrderedTable&& other) noexcept { Swap(other); }
    OrderedTable& operator=(OrderedTable&& other) noexcept;
    ~OrderedTable() {
        if (_links) Release();
    }

    /// Zero, or the smallest power of two that is at least `wanted` and MinNonZeroCapacity.
    static int32_t NextValidCapacity(int32_t wanted);

    /// Spreads a key's hash over the low bits, which pick the bucket: pointers and round numbers have few of their own.
    template <typename Key>
    static uint32_t Hash(const Key& key) {
        constexpr uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        const uint64_t hash = HashOfKey(key);
        return static_cast<uint32_t>(((hash ^ (hash >> 32)) * GoldenRatio) >> 32);
    }

    int32_t Count() const { return _count; }
    int32_t Capacity() const { return _capacity; }
    int32_t First() const { return _first; }
    int32_t Next(int32_t slot) const { return _links[slot].IterationNext; }

    template <typename Item>
    Item& At(int32_t slot) const {
        return static_cast<Item*>(_items)[slot];
    }

    /// The item in `slot`, for code that does not know its type.
    const void* ItemAt(int32_t slot) const {
        return static_cast<const std::byte*>(_items) + static_cast<size_t>(slot) * _traits->Size;
    }

    /// The first of the `Count()` items when they fill the first slots in the order of insertion, as they do until an
    /// item other than the last is removed; else null. Walking them so needs no link.
    const void* ItemsInOrder() const { return _isInSlotOrder ? _items : nullptr; }

    /// The slot whose item has this hash and satisfies `matches`, or None.
    template <typename Item, typename Matches>
    int32_t Find(uint32_t hash, Matches matches) const {
        if (_count == 0) return None;
        for (int32_t slot = BucketOf(hash); slot != None; slot = _links[slot].BucketNext) {
            if (_links[slot].Hash == hash && matches(At<Item>(slot))) return slot;
        }
        return None;
    }

    /// Puts a new item last. The arguments must not refer into the table, which may grow first.
    template <typename Item, typename... Arguments>
    Item& Append(uint32_t hash, Arguments&&... arguments) {
        if (_nextFree == None) Reserve(_capacity + 1, TraitsOf<Item>());
        Item* item = ::new (static_cast<Item*>(_items) + _nextFree) Item(std::forward<Arguments>(arguments)...);
        LinkNextFree(hash);
        return *item;
    }

    template <typename Item>
    OrderedTable Copy() const {
        OrderedTable copy;
        copy.Reserve(_count, TraitsOf<Item>());
        for (int32_t slot = _first; slot != None; slot = Next(slot)) {
            copy.Append<Item>(_links[slot].Hash, std::as_const(At<Item>(slot)));
        }
        return copy;
    }

    template <typename Item, typename Predicate>
    int32_t RemoveWhere(Predicate predicate) {
        NoteModification();
        const uint32_t version = _version;
        int32_t removed = 0;
        for (int32_t slot = _first; slot != None;) {
            const bool matches = predicate(At<Item>(slot));
            CheckVersion(version);
            const int32_t current = std::exchange(slot, Next(slot));
            if (!matches) continue;
            Remove(current);
            ++removed;
        }
        return removed;
    }

    /// Grows to hold `wanted` items, which end up compacted in insertion order. Never shrinks.
    void Reserve(int32_t wanted, const ItemTraits& traits);
    void Remove(int32_t slot);
    void Clear();

    /// Every modifying call counts, even one that changes nothing: whether a loop fails must not depend on the data.
    void NoteModification() { ++_version; }
    uint32_t Version() const { return _version; }
    void CheckVersion(uint32_t version, const char* message = "Container was modified during iteration.") const {
        if (version != _version) [[unlikely]]
            ThrowModified(message);
    }

private:
    /// Element i holds the head of bucket i and, independently, the links of slot i.
    struct Link {
        int32_t BucketHead = None;
        int32_t BucketNext = None; // for a free slot, the next free one
        int32_t IterationNext = None;
        int32_t IterationPrev = None;
        uint32_t Hash = 0;
    };

    [[noreturn]] static void ThrowModified(const char* message);

    int32_t& BucketOf(uint32_t hash) const { return _links[hash & static_cast<uint32_t>(_capacity - 1)].BucketHead; }
    void* StorageOf(int32_t slot) const;
    void LinkNextFree(uint32_t hash);
    void ResetLinks();
    void DestroyItems() noexcept;
    void Release() noexcept;
    void Swap(OrderedTable& other) noexcept;

    Link* _links = nullptr; // start of the one allocation; the items follow the links
    void* _items = nullptr;
    const ItemTraits* _traits = nullptr;
    int32_t _capacity = 0;
    int32_t _count = 0;
    int32_t _nextFree = None;
    int32_t _first = None;
    int32_t _last = None;
    uint32_t _version = 0;
    bool _isInSlotOrder = true; // the items fill slots 0 to Count() - 1, and the free slots follow in ascending order
};

struct WholeItem {
    template <typename Item>
    static Item& Of(Item& item) {
        return item;
    }
};

/// Walks a table in insertion order, showing the `Element` that `Projection` takes from each `Item`. Using it after
/// the table was modified throws.
template <typename Item, typename Element, typename Projection = WholeItem>
class OrderedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Element>;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    OrderedIterator() = default;
    OrderedIterator(const OrderedTable& table, int32_t slot) : _table(&table), _slot(slot), _version(table.Version()) {}

    Element& operator*() const {
        CheckUsable();
        return Projection::Of(_table->At<Item>(_slot));
    }
    Element* operator->() const { return &**this; }

    OrderedIterator& operator++() {
        CheckUsable();
        _slot = _table->Next(_slot);
        return *this;
    }
    OrderedIterator operator++(int) {
        OrderedIterator before = *this;
        ++*this;
        return before;
    }

    bool operator==(const OrderedIterator& other) const { return _slot == other._slot; }

private:
    void CheckUsable() const;

    const OrderedTable* _table = nullptr;
    int32_t _slot = OrderedTable::None;
    uint32_t _version = 0;
};

[[noreturn]] void ThrowIteratorAtEnd();

template <typename Item, typename Element, typename Projection>
inline void OrderedIterator<Item, Element, Projection>::CheckUsable() const {
    if (_slot == OrderedTable::None) [[unlikely]]
        ThrowIteratorAtEnd();
    _table->CheckVersion(_version);
}

template <typename Container>
bool HaveSameSequence(const Container& a, const Container& b) {
    if (a.Count() != b.Count()) return false;
    auto other = b.begin();
    for (const auto& item : a) {
        if (!(item == *other++)) return false;
    }
    return true;
}

} // namespace Vantor::Detail
