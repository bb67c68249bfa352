// Vectors of two and three fixed-point components. Each operation applies the scalar's rule to every component.
#pragma once

#include <functional>
#include <string>

#include "sdk/core/math/fixed_point.h"

namespace Vantor {

// Only the vector's own scalar or an exact int32_t is accepted, so a double or a scalar of the
// other width fails to compile instead of being converted.
template <class T, class Scalar>
concept ScalarOperand = std::same_as<T, Scalar> || WholeOperand<T>;

/// What the vectors share. `Vector` supplies `Map`, which applies a function per component, and `Sum`.
template <class Vector, class Scalar>
struct FixedVectorOperations {
    // The base holds no data, so this is always true. It is needed because the defaulted == of the
    // derived vectors compares their bases too.
    friend constexpr bool operator==(FixedVectorOperations, FixedVectorOperations) = default;

    friend constexpr Vector operator-(Vector v) { return Vector::Map(std::negate(), v); }

// Defines three forms of an operator: vector with vector, vector with scalar and scalar with
// vector. Two vectors multiply per component, not as a dot product. A whole operand reaches the
// scalar unconverted, so its rules for int32_t apply: v / 0 throws, while an F32 vector divided by
// F32::Zero gives zeros.
#define VANT_VECTOR_OPERATOR(op)                                                  \
    friend constexpr Vector operator op(Vector a, Vector b) {                     \
        return Vector::Map([](Scalar x, Scalar y) { return x op y; }, a, b);      \
    }                                                                             \
    friend constexpr Vector operator op(Vector a, ScalarOperand<Scalar> auto b) { \
        return Vector::Map([b](Scalar x) { return x op b; }, a);                  \
    }                                                                             \
    friend constexpr Vector operator op(ScalarOperand<Scalar> auto a, Vector b) { \
        return Vector::Map([a](Scalar y) { return a op y; }, b);                  \
    }
    VANT_VECTOR_OPERATOR(+)
    VANT_VECTOR_OPERATOR(-)
    VANT_VECTOR_OPERATOR(*)
    VANT_VECTOR_OPERATOR(/)
    VANT_VECTOR_OPERATOR(%)
#undef VANT_VECTOR_OPERATOR

    static constexpr Vector Min(Vector a, Vector b) { return Vector::Map(Scalar::Min, a, b); }
    static constexpr Vector Max(Vector a, Vector b) { return Vector::Map(Scalar::Max, a, b); }
    static constexpr Vector Clamp(Vector v, Vector low, Vector high) {
        return Vector::Map(Scalar::Clamp, v, low, high);
    }
    static constexpr Vector Lerp(Vector a, Vector b, Scalar t) { return a * (1 - t) + b * t; }

    // The products and their sum stay in Scalar and wrap there: the F32 vector (200, 0) with
    // itself gives 40000, which becomes -25536. Squared F32 lengths can be compared only below
    // 32768.
    static constexpr Scalar Dot(Vector a, Vector b) { return Vector::Sum(std::multiplies(), a, b); }
    static constexpr Scalar LengthSqr(Vector v) { return Dot(v, v); }
    /// Squares are summed in 64 bits, so that an `F32` vector longer than 181 does not overflow.
    static Scalar Length(Vector v) {
        // A squared F32 needs 32 fraction bits, just what an F64 has, so the square is exact and
        // even that of FromRaw(1) does not vanish. An F64 has no wider type to move to: its
        // squares must sum to less than 2^31, a length of about 46340.
        const auto square = [](Scalar x) {
            if constexpr (std::same_as<Scalar, F32>)
                return F64::FromF32(x) * F64::FromF32(x);
            else
                return x * x;
        };
        // Narrowing to an F32 floors the root and wraps what does not fit: (30000, 30000) has a
        // length of about 42426, above the limit of 32767.
        return Scalar::FromF64(F64::Sqrt(Vector::Sum(square, v)));
    }
    // The difference is taken in Scalar before anything is widened, so F32 points at X = -20000
    // and X = 20000 wrap and seem 25536 apart.
    static Scalar Distance(Vector a, Vector b) { return Length(a - b); }
    /// The zero vector stays zero.
    static Vector Normalize(Vector v) {
        const Scalar length = Length(v);
        // An F64 division by zero gives MaxValue, so without the test a zero vector would become a
        // huge one. Quotients round toward zero, so the result can be slightly shorter than 1: in
        // F32, 3 / 5 is Raw 39321, cut from 39321.6.
        return length == 0 ? Vector() : v / length;
    }

    static Vector Rcp(Vector v) { return Vector::Map(Scalar::Rcp, v); }
    static Vector Div(Vector a, Vector b) { return Vector::Map(Scalar::Div, a, b); }
    static Vector SqrtPrecise(Vector v) { return Vector::Map(Scalar::SqrtPrecise, v); }
    static Vector Sqrt(Vector v, Precision precision = {}) { return Apply(Scalar::Sqrt, precision, v); }
    static Vector RSqrt(Vector v, Precision precision = {}) { return Apply(Scalar::RSqrt, precision, v); }
    static Vector Exp(Vector v, Precision precision = {}) { return Apply(Scalar::Exp, precision, v); }
    static Vector Exp2(Vector v, Precision precision = {}) { return Apply(Scalar::Exp2, precision, v); }
    static Vector Log(Vector v, Precision precision = {}) { return Apply(Scalar::Log, precision, v); }
    static Vector Log2(Vector v, Precision precision = {}) { return Apply(Scalar::Log2, precision, v); }
    static Vector Sin(Vector v, Precision precision = {}) { return Apply(Scalar::Sin, precision, v); }
    static Vector Cos(Vector v, Precision precision = {}) { return Apply(Scalar::Cos, precision, v); }
    static Vector Tan(Vector v, Precision precision = {}) { return Apply(Scalar::Tan, precision, v); }
    static Vector Asin(Vector v, Precision precision = {}) { return Apply(Scalar::Asin, precision, v); }
    static Vector Acos(Vector v, Precision precision = {}) { return Apply(Scalar::Acos, precision, v); }
    static Vector Atan(Vector v, Precision precision = {}) { return Apply(Scalar::Atan, precision, v); }
    static Vector Pow(Vector v, Vector power, Precision precision = {}) {
        return Apply(Scalar::Pow, precision, v, power);
    }
    static Vector Atan2(Vector y, Vector x, Precision precision = {}) { return Apply(Scalar::Atan2, precision, y, x); }

private:
    // A pointer to a scalar function loses its default argument, so the precision is passed
    // explicitly, after the components. Rcp, Div and SqrtPrecise take none and go to Map directly.
    static Vector Apply(auto function, Precision precision, auto... vectors) {
        return Vector::Map([=](auto... components) { return function(components..., precision); }, vectors...);
    }
};

template <class Scalar>
struct FixedVec2 : FixedVectorOperations<FixedVec2<Scalar>, Scalar> {
    Scalar X;
    Scalar Y;

    static const FixedVec2 Zero, One, Down, Up, Left, Right, AxisX, AxisY, Half;

    // Both components start at zero through the initializer of Raw; Normalize relies on this.
    constexpr FixedVec2() = default;
    constexpr FixedVec2(Scalar x, Scalar y) : X(x), Y(y) {}
    static constexpr FixedVec2 FromInt(int32_t x, int32_t y) { return {Scalar::FromInt(x), Scalar::FromInt(y)}; }

    // Expands the vectors side by side: Map(f, a, b) is {f(a.X, b.X), f(a.Y, b.Y)}.
    static constexpr FixedVec2 Map(auto function, auto... v) { return {function(v.X...), function(v.Y...)}; }
    // The result type follows the function and need not be Scalar: Length sums the F64 squares of
    // F32 components this way.
    static constexpr auto Sum(auto function, auto... v) { return function(v.X...) + function(v.Y...); }

    // Without it, == would fall back on the base's operator, which looks at no component and would
    // call all vectors equal.
    friend constexpr bool operator==(FixedVec2, FixedVec2) = default;
    std::string ToString() const { return "(" + X.ToString() + ", " + Y.ToString() + ")"; }
};

template <class Scalar>
struct FixedVec3 : FixedVectorOperations<FixedVec3<Scalar>, Scalar> {
    Scalar X;
    Scalar Y;
    Scalar Z;

    static const FixedVec3 Zero, One, Down, Up, Left, Right, Forward, Back, AxisX, AxisY, AxisZ;

    constexpr FixedVec3() = default;
    constexpr FixedVec3(Scalar x, Scalar y, Scalar z) : X(x), Y(y), Z(z) {}
    static constexpr FixedVec3 FromInt(int32_t x, int32_t y, int32_t z) {
        return {Scalar::FromInt(x), Scalar::FromInt(y), Scalar::FromInt(z)};
    }

    static constexpr FixedVec3 Map(auto function, auto... v) {
        return {function(v.X...), function(v.Y...), function(v.Z...)};
    }
    static constexpr auto Sum(auto function, auto... v) {
        return function(v.X...) + function(v.Y...) + function(v.Z...);
    }
    // AxisX with AxisY gives AxisZ, and swapping the operands negates the result. The products
    // wrap like those of Dot.
    static constexpr FixedVec3 Cross(FixedVec3 a, FixedVec3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }

    friend constexpr bool operator==(FixedVec3, FixedVec3) = default;
    std::string ToString() const { return "(" + X.ToString() + ", " + Y.ToString() + ", " + Z.ToString() + ")"; }
};

// clang-format off
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Zero = FromInt(0, 0);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::One = FromInt(1, 1);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Down = FromInt(0, -1);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Up = FromInt(0, 1);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Left = FromInt(-1, 0);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Right = FromInt(1, 0);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::AxisX = FromInt(1, 0);
template <class S> constexpr FixedVec2<S> FixedVec2<S>::AxisY = FromInt(0, 1);
// Goes through the division by a whole number, which makes each component exactly 0.5.
template <class S> constexpr FixedVec2<S> FixedVec2<S>::Half = FromInt(1, 1) / 2;
// clang-format on

// clang-format off
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Zero = FromInt(0, 0, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::One = FromInt(1, 1, 1);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Down = FromInt(0, -1, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Up = FromInt(0, 1, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Left = FromInt(-1, 0, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Right = FromInt(1, 0, 0);
// Up is positive Y, Right positive X and Forward positive Z, so they equal AxisY, AxisX and AxisZ.
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Forward = FromInt(0, 0, 1);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::Back = FromInt(0, 0, -1);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::AxisX = FromInt(1, 0, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::AxisY = FromInt(0, 1, 0);
template <class S> constexpr FixedVec3<S> FixedVec3<S>::AxisZ = FromInt(0, 0, 1);
// clang-format on

} // namespace Vantor
