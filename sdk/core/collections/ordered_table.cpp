#include "sdk/core/collections/ordered_table.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "sdk/core/exceptions.h"

namespace Vantor::Detail {

OrderedTable& OrderedTable::operator=(OrderedTable&& other) noexcept {
    // Through a temporary, because `other` may live inside one of the items that are being replaced.
    OrderedTable replaced(std::move(other));
    Swap(replaced);
    return *this;
}

int32_t OrderedTable::NextValidCapacity(int32_t wanted) {
    constexpr int32_t MaxCapacity = 1 << 30;
    if (wanted < 1) return 0;
    if (wanted > MaxCapacity) throw OverflowException("An ordered container cannot hold that many items.");
    return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(std::max(wanted, MinNonZeroCapacity))));
}

void OrderedTable::Reserve(int32_t wanted, const ItemTraits& traits) {
    if (wanted <= _capacity) return;

    static_assert(sizeof(Link) * MinNonZeroCapacity % alignof(std::max_align_t) == 0, "The items must be aligned");
    OrderedTable grown;
    grown._capacity = NextValidCapacity(wanted);
    grown._traits = &traits;
    grown._links =
        static_cast<Link*>(::operator new(static_cast<size_t>(grown._capacity) * (sizeof(Link) + traits.Size)));
    grown._items = grown._links + grown._capacity;
    grown.ResetLinks();

    for (int32_t slot = _first; slot != None; slot = Next(slot)) {
        traits.Relocate(StorageOf(slot), grown.StorageOf(grown._nextFree));
        grown.LinkNextFree(_links[slot].Hash);
    }
    _first = None; // relocation has already ended the old items
    Swap(grown);
}

void OrderedTable::Remove(int32_t slot) {
    Link& link = _links[slot];
    // The freed slot is the next to be taken, which keeps the order only if it was the last.
    if (slot != _last) _isInSlotOrder = false;

    int32_t* inChain = &BucketOf(link.Hash);
    while (*inChain != slot) inChain = &_links[*inChain].BucketNext;
    *inChain = link.BucketNext;

    (link.IterationPrev == None ? _first : _links[link.IterationPrev].IterationNext) = link.IterationNext;
    (link.IterationNext == None ? _last : _links[link.IterationNext].IterationPrev) = link.IterationPrev;

    link.BucketNext = std::exchange(_nextFree, slot);
    --_count;
    _traits->Destroy(StorageOf(slot));
}

void OrderedTable::Clear() {
    NoteModification();
    if (!_links) return;
    DestroyItems();
    ResetLinks();
}

void OrderedTable::ThrowModified(const char* message) {
    throw InvalidOperationException(message);
}

void* OrderedTable::StorageOf(int32_t slot) const {
    return static_cast<std::byte*>(_items) + static_cast<size_t>(slot) * _traits->Size;
}

void OrderedTable::LinkNextFree(uint32_t hash) {
    const int32_t slot = _nextFree;
    Link& link = _links[slot];
    _nextFree = link.BucketNext;

    link.Hash = hash;
    link.BucketNext = std::exchange(BucketOf(hash), slot);
    link.IterationPrev = _last;
    link.IterationNext = None;
    (_last == None ? _first : _links[_last].IterationNext) = slot;
    _last = slot;
    ++_count;
}

void OrderedTable::ResetLinks() {
    for (int32_t slot = 0; slot < _capacity; ++slot) {
        std::construct_at(_links + slot, Link{.BucketNext = slot + 1 < _capacity ? slot + 1 : None});
    }
    _count = 0;
    _nextFree = 0;
    _first = _last = None;
    _isInSlotOrder = true;
}

void OrderedTable::DestroyItems() noexcept {
    for (int32_t slot = _first; slot != None; slot = Next(slot)) _traits->Destroy(StorageOf(slot));
}

void OrderedTable::Release() noexcept {
    DestroyItems();
    ::operator delete(_links);
}

void OrderedTable::Swap(OrderedTable& other) noexcept {
    std::swap(_links, other._links);
    std::swap(_items, other._items);
    std::swap(_traits, other._traits);
    std::swap(_capacity, other._capacity);
    std::swap(_count, other._count);
    std::swap(_nextFree, other._nextFree);
    std::swap(_first, other._first);
    std::swap(_last, other._last);
    std::swap(_isInSlotOrder, other._isInSlotOrder);
    // Versions stay with their tables, where the iterators look for them.
    NoteModification();
    other.NoteModification();
}

void ThrowIteratorAtEnd() {
    throw InvalidOperationException("The iterator is past the end of its container.");
}

} // namespace Vantor::Detail
