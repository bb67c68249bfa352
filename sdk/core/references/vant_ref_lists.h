// Whole lists turned from config items into references and back.
#pragma once

#include <ranges>
#include <vector>

#include "sdk/core/references/vant_ref.h"

namespace Vantor {

/// `items` holds pointers to the items.
template <class Range, class Item = std::remove_cvref_t<decltype(*std::declval<std::ranges::range_value_t<Range>>())>>
std::vector<VantRef<Item>> VantRefWrap(const Range& items) {
    std::vector<VantRef<Item>> references;
    for (const auto& item : items) references.push_back(VantRef<Item>::FromItem(*item));
    return references;
}

/// Throws for a null or unresolved reference.
template <class Item>
std::vector<Ptr<const Item>> VantRefUnwrap(const std::vector<VantRef<Item>>& references) {
    std::vector<Ptr<const Item>> items;
    for (const VantRef<Item>& reference : references) items.emplace_back(&reference.Ref());
    return items;
}

template <class To, class From>
std::vector<VantRef<To>> VantRefCast(const std::vector<VantRef<From>>& references) {
    std::vector<VantRef<To>> cast;
    for (const VantRef<From>& reference : references) cast.push_back(reference.template CastItem<To>());
    return cast;
}

} // namespace Vantor
