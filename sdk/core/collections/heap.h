// A binary heap whose storage order, and so the order among equal elements, is the same on every platform.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "sdk/core/exceptions.h"

namespace Vantor {

/// `Dominates(a, b)` says whether `a` may stand above `b`; it must hold for equal elements.
template <class T, class Dominates>
class Heap {
public:
    explicit Heap(Dominates dominates = {}) : _dominates(std::move(dominates)) {}
    explicit Heap(size_t capacity, Dominates dominates = {}) : Heap(std::move(dominates)) { Reserve(capacity); }
    explicit Heap(std::span<const T> collection, Dominates dominates = {}) : Heap(std::move(dominates)) {
        for (const T& item : collection) Add(item);
    }

    size_t Count() const { return _heap.size(); }
    size_t Capacity() const { return _capacity; }

    void Add(T item) {
        if (Count() == _capacity) Reserve(_capacity * GrowFactor + MinGrow);
        _heap.push_back(std::move(item));
        for (size_t at = Count() - 1; at > 0 && !_dominates(_heap[Parent(at)], _heap[at]); at = Parent(at)) {
            std::swap(_heap[at], _heap[Parent(at)]);
        }
    }

    /// The top element, whichever way the heap is ordered.
    const T& GetMin() const {
        RequireElement();
        return _heap.front();
    }

    T ExtractDominating() {
        RequireElement();
        std::swap(_heap.front(), _heap.back());
        T top = std::move(_heap.back());
        _heap.pop_back();

        size_t at = 0;
        for (size_t next = DominatingOfFamily(at); next != at; next = DominatingOfFamily(at)) {
            std::swap(_heap[at], _heap[next]);
            at = next;
        }
        return top;
    }

    // In storage order.
    auto begin() const { return _heap.begin(); }
    auto end() const { return _heap.end(); }
    std::vector<T> GetAsArray() const { return _heap; }

private:
    static constexpr size_t GrowFactor = 2;
    static constexpr size_t MinGrow = 1;

    static size_t Parent(size_t index) { return (index + 1) / 2 - 1; }

    size_t DominatingOfFamily(size_t parent) const {
        size_t best = parent;
        for (const size_t child : {2 * parent + 1, 2 * parent + 2}) {
            if (child < Count() && !_dominates(_heap[best], _heap[child])) best = child;
        }
        return best;
    }

    void Reserve(size_t capacity) {
        _heap.reserve(capacity);
        _capacity = capacity;
    }

    void RequireElement() const {
        if (_heap.empty()) throw InvalidOperationException("Heap is empty");
    }

    std::vector<T> _heap;
    size_t _capacity = 0;
    Dominates _dominates;
};

template <class T>
using MaxHeap = Heap<T, std::greater_equal<T>>;

} // namespace Vantor
