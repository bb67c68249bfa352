// Vectors of two and three integers. They order by X, then Y, then Z.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "sdk/core/math/fixed_vectors.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct IntVector2 {
    int32_t X = 0;
    int32_t Y = 0;

    static const IntVector2 Zero, One, Down, Up, Left, Right;

    // The components must lie in -32768 to 32767, the whole numbers an F32 can hold; 40000 would
    // become -25536.
    constexpr F32Vec2 ToF32Vec2() const { return F32Vec2::FromInt(X, Y); }
    // Uses the same fields as ==, so equal vectors share a hash code.
    constexpr int32_t GetHashCode() const { return CombineHashCode(X, Y); }
    std::string ToString() const;

    // Compares the fields in the order of their declaration, so (1, 9) sorts before (2, 0), and
    // moving X below Y would change how vectors sort. The defaulted <=> also supplies ==.
    friend constexpr auto operator<=>(IntVector2, IntVector2) = default;
    friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr IntVector2 operator*(IntVector2 v, int32_t factor) { return {v.X * factor, v.Y * factor}; }
    friend constexpr IntVector2 operator*(int32_t factor, IntVector2 v) { return v * factor; }
};
VANT_DECLARE(IntVector2);

// Defined after the class, where the type is complete; inline lets several source files include
// the header.
inline constexpr IntVector2 IntVector2::Zero{0, 0};
inline constexpr IntVector2 IntVector2::One{1, 1};
inline constexpr IntVector2 IntVector2::Down{0, -1};
inline constexpr IntVector2 IntVector2::Up{0, 1};
inline constexpr IntVector2 IntVector2::Left{-1, 0};
inline constexpr IntVector2 IntVector2::Right{1, 0};

// Halves round up, so (2.5, -2.5) gives (3, -2). Whole components come back unchanged, so this
// undoes ToF32Vec2 within the range of an F32.
constexpr IntVector2 RoundToInt(F32Vec2 v) {
    return {F32::RoundToInt(v.X), F32::RoundToInt(v.Y)};
}

struct IntVector3 {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;

    static const IntVector3 Zero, One, Down, Up, Left, Right, Forward, Back;

    constexpr F32Vec3 ToF32Vec3() const { return F32Vec3::FromInt(X, Y, Z); }
    constexpr int32_t GetHashCode() const { return CombineHashCode(X, Y, Z); }
    std::string ToString() const;

    friend constexpr auto operator<=>(IntVector3, IntVector3) = default;
    friend constexpr IntVector3 operator+(IntVector3 a, IntVector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr IntVector3 operator-(IntVector3 a, IntVector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr IntVector3 operator*(IntVector3 v, int32_t factor) {
        return {v.X * factor, v.Y * factor, v.Z * factor};
    }
    friend constexpr IntVector3 operator*(int32_t factor, IntVector3 v) { return v * factor; }
};
VANT_DECLARE(IntVector3);

inline constexpr IntVector3 IntVector3::Zero{0, 0, 0};
inline constexpr IntVector3 IntVector3::One{1, 1, 1};
inline constexpr IntVector3 IntVector3::Down{0, -1, 0};
inline constexpr IntVector3 IntVector3::Up{0, 1, 0};
inline constexpr IntVector3 IntVector3::Left{-1, 0, 0};
inline constexpr IntVector3 IntVector3::Right{1, 0, 0};
// The axes agree with those of FixedVec3, so ToF32Vec3 turns each constant into its namesake.
inline constexpr IntVector3 IntVector3::Forward{0, 0, 1};
inline constexpr IntVector3 IntVector3::Back{0, 0, -1};

// Each component is rounded on its own, and from 32767.5 upward the rounding wraps to -32768.
constexpr IntVector3 RoundToInt(F32Vec3 v) {
    return {F32::RoundToInt(v.X), F32::RoundToInt(v.Y), F32::RoundToInt(v.Z)};
}

} // namespace Vantor

template <>
struct std::hash<Vantor::IntVector2> : Vantor::HashByCode {};
template <>
struct std::hash<Vantor::IntVector3> : Vantor::HashByCode {};
