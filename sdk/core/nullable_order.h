// Ordering of values that may be null.
#pragma once

#include <cstdint>

#include "sdk/core/nullable.h"

namespace Vantor {

/// For sorting: null comes before every value.
struct NullFirstLess {
    template <class T>
    constexpr bool operator()(const Nullable<T>& a, const Nullable<T>& b) const {
        return b.HasValue() && (!a.HasValue() || *a < *b);
    }
};

namespace NullableUtil {

/// The smallest of the values that are present.
constexpr Nullable<int32_t> Min(Nullable<int32_t> a, Nullable<int32_t> b) {
    return a.HasValue() && (!b.HasValue() || *a <= *b) ? a : b;
}

constexpr Nullable<int32_t> Min(Nullable<int32_t> a, Nullable<int32_t> b, Nullable<int32_t> c) {
    return Min(a, Min(b, c));
}

} // namespace NullableUtil

} // namespace Vantor
