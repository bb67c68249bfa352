// 32-bit hash codes that are the same on every host, unlike those of std::hash.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantor {

constexpr int32_t FoldHashCode(uint64_t value) {
    return static_cast<int32_t>(value ^ (value >> 32));
}

constexpr int32_t CombineHashCode(int32_t a, int32_t b) {
    return a * 1797 + b;
}

constexpr int32_t CombineHashCode(int32_t a, int32_t b, int32_t c) {
    return CombineHashCode(a, b) * 7919 + c;
}

constexpr int32_t CombineHashCode(int32_t a, int32_t b, int32_t c, int32_t d) {
    return CombineHashCode(a, b, c) * 13 + d;
}

/// The base of the std::hash specialization of a type that has `GetHashCode()`.
struct HashByCode {
    template <class T>
    size_t operator()(const T& value) const {
        return static_cast<uint32_t>(value.GetHashCode());
    }
};

} // namespace Vantor
