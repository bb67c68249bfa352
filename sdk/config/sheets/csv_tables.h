// Readers for plain CSV files that are used as they are, without preprocessing, variants or column passes.
#pragma once

#include <algorithm>
#include <vector>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/collections/ordered_dictionary.h"

namespace Vantor::CsvReader {

using Resolver = const IGameConfigDataResolver*;

/// The first row names members. A row whose first cell is empty continues the item above it. `addItem` gives a new
/// default item, which must stay in place until the next call.
void ReadStructArray(CsvStream stream, const TypeInfo& itemType, FunctionRef<ValueRef()> addItem, Resolver resolver,
                     const CsvParseOptions& options);
/// Rows of (member name, value).
void ReadStruct(CsvStream stream, ValueRef structure, Resolver resolver);
/// Rows of exactly (key, value).
void ReadOrderedDictionary(CsvStream stream, ValueRef dictionary, Resolver resolver);
/// Each row's non-empty cells become a list in the list `rows`.
void ReadJaggedArray(CsvStream stream, ValueRef rows, Resolver resolver);

template <class T>
std::vector<T> ReadStructArray(CsvStream stream, Resolver resolver = nullptr, const CsvParseOptions& options = {}) {
    std::vector<T> items;
    ReadStructArray(
        std::move(stream), TypeOf<T>(), [&] { return ValueRef::Of(items.emplace_back()); }, resolver, options);
    return items;
}

template <class T>
T ReadStruct(CsvStream stream, Resolver resolver = nullptr) {
    T structure{};
    ReadStruct(std::move(stream), ValueRef::Of(structure), resolver);
    return structure;
}

template <class Key, class Value>
OrderedDictionary<Key, Value> ReadOrderedDictionary(CsvStream stream, Resolver resolver = nullptr) {
    OrderedDictionary<Key, Value> dictionary;
    ReadOrderedDictionary(std::move(stream), ValueRef::Of(dictionary), resolver);
    return dictionary;
}

/// Pads the rows with default values to the length of the longest.
template <class T>
std::vector<std::vector<T>> ToArray2D(std::vector<std::vector<T>> rows) {
    size_t width = 0;
    for (const std::vector<T>& row : rows) width = std::max(width, row.size());
    for (std::vector<T>& row : rows) row.resize(width);
    return rows;
}

template <class T>
std::vector<std::vector<T>> ReadArray2D(CsvStream stream, Resolver resolver = nullptr) {
    std::vector<std::vector<T>> rows;
    ReadJaggedArray(std::move(stream), ValueRef::Of(rows), resolver);
    return ToArray2D(std::move(rows));
}

} // namespace Vantor::CsvReader
