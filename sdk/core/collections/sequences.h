// Operations on sequences that the standard library lacks. Those that produce a sequence return a new vector, so
// they are not for sources whose elements cost a random draw to take.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <tuple>
#include <utility>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/core/nullable.h"

namespace Vantor {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

/// Appends in order to a list or a queue.
template <class Collection, class Range>
Collection& AddAll(Collection& collection, Range&& items) {
    for (auto&& item : items) collection.push_back(std::forward<decltype(item)>(item));
    return collection;
}

template <class Range>
std::vector<ElementOf<Range>> ToVector(Range&& source) {
    std::vector<ElementOf<Range>> elements;
    AddAll(elements, source);
    return elements;
}

/// `items` may be a view of the collection itself.
template <class Collection, class Range>
Collection& ReplaceWith(Collection& collection, Range&& items) {
    Collection replacement;
    return collection = std::move(AddAll(replacement, items));
}

template <class Range, class Value>
bool Contains(Range&& source, const Value& value) {
    return std::find(std::ranges::begin(source), std::ranges::end(source), value) != std::ranges::end(source);
}

template <class Range, class Prefix>
bool StartsWith(Range&& source, Prefix&& prefix) {
    return std::ranges::mismatch(source, prefix).in2 == std::ranges::end(prefix);
}

/// Equal lengths and equal elements, position by position.
template <class List>
bool ArrayEqual(const List& a, const List& b) {
    return std::ranges::equal(a, b);
}

/// Two nulls are equal; a null list equals no list, not even an empty one.
template <class List>
bool ArrayEqual(const Nullable<List>& a, const Nullable<List>& b) {
    if (!a || !b) return !a && !b;
    return ArrayEqual(*a, *b);
}

/// -1 for equal lists; the length of the shorter one if it is a beginning of the other.
template <class List>
int32_t FindMismatchIndex(const List& a, const List& b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    return inA == a.end() && inB == b.end() ? -1 : static_cast<int32_t>(inA - a.begin());
}

/// The earliest of the elements with the greatest key.
template <std::ranges::forward_range Range, class Selector, class Less = std::less<>>
ElementOf<Range> MaxBy(Range&& source, Selector selector, Less less = {}) {
    if (std::ranges::empty(source)) throw InvalidOperationException("Empty enumerable");
    return *std::ranges::max_element(source, less, selector);
}

template <std::ranges::forward_range Range, class Selector, class Less = std::less<>>
ElementOf<Range> MaxByOrDefault(Range&& source, Selector selector, Less less = {}) {
    return std::ranges::empty(source) ? ElementOf<Range>() : MaxBy(source, selector, less);
}

/// `combine` of the elements at each position, as far as the shortest list goes.
template <class Combine, class... Lists>
auto Zip(Combine combine, const Lists&... lists) {
    std::vector<std::invoke_result_t<Combine, const ElementOf<Lists>&...>> results;
    const size_t count = std::min({std::size(lists)...});
    for (size_t i = 0; i < count; ++i) results.push_back(combine(lists[i]...));
    return results;
}

template <class... Lists>
std::vector<std::tuple<ElementOf<Lists>...>> ZipToTuple(const Lists&... lists) {
    return Zip([](const auto&... elements) { return std::tuple<ElementOf<Lists>...>(elements...); }, lists...);
}

/// One result for each element of `first`; a list that has run out supplies default values.
template <class Combine, class First, class... Lists>
auto ZipExtending(Combine combine, const First& first, const Lists&... lists) {
    std::vector<std::invoke_result_t<Combine, const ElementOf<First>&, ElementOf<Lists>...>> results;
    for (size_t i = 0; i < std::size(first); ++i) {
        results.push_back(combine(first[i], (i < std::size(lists) ? lists[i] : ElementOf<Lists>())...));
    }
    return results;
}

template <class Range>
std::vector<std::pair<ElementOf<Range>, int32_t>> ZipWithIndex(Range&& source) {
    std::vector<std::pair<ElementOf<Range>, int32_t>> pairs;
    for (auto&& element : source) pairs.emplace_back(element, static_cast<int32_t>(pairs.size()));
    return pairs;
}

/// The first and the second components of a sequence of pairs.
template <class Range, class Pair = ElementOf<Range>>
auto Unpack(Range&& pairs) {
    using First = std::remove_cv_t<std::tuple_element_t<0, Pair>>;
    std::pair<std::vector<First>, std::vector<std::tuple_element_t<1, Pair>>> lists;
    for (const auto& [first, second] : pairs) {
        lists.first.push_back(first);
        lists.second.push_back(second);
    }
    return lists;
}

/// Consecutive pieces of `chunkSize` elements, and at least one; the last piece may be shorter.
template <class Range>
std::vector<std::vector<ElementOf<Range>>> Chunks(Range&& source, int32_t chunkSize) {
    std::vector<std::vector<ElementOf<Range>>> chunks;
    for (auto&& element : source) {
        if (chunks.empty() || std::ssize(chunks.back()) >= chunkSize) chunks.emplace_back();
        chunks.back().push_back(element);
    }
    return chunks;
}

/// A cycle ends, so that a search through it that finds nothing ends too.
inline constexpr int32_t CycleLength = 1000;

/// The list over and over, each element with its index in the list.
template <class List>
std::vector<std::pair<ElementOf<List>, int32_t>> CycleWithIndex(const List& list) {
    if (std::empty(list)) throw IndexOutOfRangeException("An empty list cannot be cycled");
    std::vector<std::pair<ElementOf<List>, int32_t>> cycle;
    for (int32_t step = 0; step < CycleLength; ++step) {
        const auto index = static_cast<int32_t>(step % std::size(list));
        cycle.emplace_back(list[index], index);
    }
    return cycle;
}

template <class List>
std::vector<ElementOf<List>> Cycle(const List& list) {
    return Unpack(CycleWithIndex(list)).first;
}

template <class T>
std::vector<T> Repeated(int32_t count, const T& value) {
    if (count < 0) throw ArgumentOutOfRangeException("Count must not be negative", "count");
    return std::vector<T>(static_cast<size_t>(count), value);
}

/// A source that is longer than `minSize` is not cut.
template <class Range>
std::vector<ElementOf<Range>> Padded(Range&& source, const ElementOf<Range>& padding, int32_t minSize) {
    std::vector<ElementOf<Range>> padded = ToVector(source);
    if (std::ssize(padded) < minSize) padded.resize(minSize, padding);
    return padded;
}

template <class Range>
std::vector<ElementOf<Range>> NonNulls(Range&& source) {
    std::vector<ElementOf<Range>> elements = ToVector(source);
    std::erase(elements, nullptr);
    return elements;
}

template <class Range>
std::vector<ElementOf<ElementOf<Range>>> Flatten(Range&& sequences) {
    std::vector<ElementOf<ElementOf<Range>>> elements;
    for (auto&& sequence : sequences) AddAll(elements, sequence);
    return elements;
}

/// Drops the oldest elements, those at the front, until at most `maxLength` remain.
template <class List>
void ShiftToLength(List& list, int32_t maxLength) {
    const auto kept = std::clamp<ptrdiff_t>(maxLength, 0, std::ssize(list));
    list.erase(list.begin(), list.end() - kept);
}

/// `item` is reset when the queue, a `std::deque` or the like, is empty.
template <class Queue>
bool TryDequeue(Queue& queue, ElementOf<Queue>& item) {
    if (queue.empty()) {
        item = {};
        return false;
    }
    item = std::move(queue.front());
    queue.pop_front();
    return true;
}

/// Hands over each element after removing it, including those that are queued meanwhile.
template <class Queue, class Consumer>
void DequeueAll(Queue& queue, Consumer consume) {
    while (!queue.empty()) {
        ElementOf<Queue> item = std::move(queue.front());
        queue.pop_front();
        consume(std::move(item));
    }
}

} // namespace Vantor
