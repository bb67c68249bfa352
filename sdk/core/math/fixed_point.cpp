#include "sdk/core/math/fixed_point.h"

#include <atomic>

#include "sdk/core/exceptions.h"
#include "sdk/core/math/extended_math.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

using ExtendedMath::Real;

std::atomic<InvalidFixedPointArgumentHandler> invalidArgumentHandler = nullptr;

template <class R>
FixedPoint<R> Reject(std::string_view function, FixedPoint<R> argument) {
    if (const auto handler = invalidArgumentHandler.load()) handler(function, argument.Double());
    return FixedPoint<R>::Zero;
}

template <class R>
FixedPoint<R> Saturate(__int128_t raw) {
    using Fixed = FixedPoint<R>;
    return Fixed::FromRaw(static_cast<R>(Clamp(raw, Fixed::MinValue.Raw, Fixed::MaxValue.Raw)));
}

template <class R>
Real Extend(FixedPoint<R> x) {
    return Real{x.Raw} << (ExtendedMath::FractionBits - FixedPoint<R>::FractionBits);
}

template <class R>
FixedPoint<R> Nearest(Real x) {
    constexpr int SurplusBits = ExtendedMath::FractionBits - FixedPoint<R>::FractionBits;
    return Saturate<R>(((x >> (SurplusBits - 1)) + 1) >> 1);
}

/// The size below which a series' terms are no longer added.
Real Tolerance(Precision precision) {
    constexpr int FastBits = 24;
    constexpr int FastestBits = 12;
    if (precision == Precision::Standard) return 0;
    return ExtendedMath::One >> (precision == Precision::Fast ? FastBits : FastestBits);
}

/// x to the power `exponent`, for a positive x.
template <class R>
FixedPoint<R> Power(FixedPoint<R> x, Real exponent, Precision precision) {
    const Real tolerance = Tolerance(precision);
    const Real logarithm = ExtendedMath::Log(Extend(x), tolerance);
    return Nearest<R>(ExtendedMath::Exp(ExtendedMath::Multiply(logarithm, exponent), tolerance));
}

/// The other leg of a right triangle whose hypotenuse is 1.
Real OtherLeg(Real leg, Real tolerance) {
    const Real square = ExtendedMath::One - ExtendedMath::Multiply(leg, leg);
    return square == 0 ? 0 : ExtendedMath::Exp(ExtendedMath::Log(square, tolerance) / 2, tolerance);
}

} // namespace

void SetInvalidFixedPointArgumentHandler(InvalidFixedPointArgumentHandler handler) {
    invalidArgumentHandler = handler;
}

template <class R>
FixedPoint<R> FixedPoint<R>::Parse(std::string_view text) {
    constexpr std::string_view Separators = ".,";
    constexpr size_t MaxFractionDigits = IsNarrow ? 8 : 15;

    text = Trim(text);
    const size_t separator = text.find_first_of(Separators);
    if (separator != text.find_last_of(Separators)) {
        throw InvalidOperationException(Format("{0}.Parse(): invalid format '{1}'", IsNarrow ? "F32" : "F64", text));
    }
    const FixedPoint whole = FromInt(ParseNumber<int32_t>(text.substr(0, separator)));
    if (separator == text.npos) return whole;

    const std::string_view digits = text.substr(separator + 1, MaxFractionDigits);
    Wide scale = 1;
    for (size_t i = 0; i < digits.size(); ++i) scale *= 10;
    const FixedPoint fraction = Wrap((Wide{ParseNumber<R>(digits)} << FractionBits) / scale);
    // The sign is taken from the text because the whole part of "-0.5" has none.
    return text.starts_with('-') ? whole - fraction : whole + fraction;
}

template <class R>
std::string FixedPoint<R>::ToString() const {
    return Format(IsNarrow ? "{0}" : "{0:n6}", Double());
}

template <class R>
FixedPoint<R> FixedPoint<R>::Rcp(FixedPoint x) {
    return x == 0 ? Reject("Rcp", x) : Div(One, x);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Div(FixedPoint a, FixedPoint b) {
    return b == 0 ? Reject("Div", b) : Saturate<R>((Wide{a.Raw} << FractionBits) / b.Raw);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Sqrt(FixedPoint x, Precision precision) {
    if (x < 0) return Reject("Sqrt", x);
    return x == 0 ? Zero : Power(x, ExtendedMath::One / 2, precision);
}

template <class R>
FixedPoint<R> FixedPoint<R>::RSqrt(FixedPoint x, Precision precision) {
    return x <= 0 ? Reject("RSqrt", x) : Power(x, -ExtendedMath::One / 2, precision);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Exp(FixedPoint x, Precision precision) {
    return Nearest<R>(ExtendedMath::Exp(Extend(x), Tolerance(precision)));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Exp2(FixedPoint x, Precision precision) {
    return Power(Two, Extend(x), precision);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Log(FixedPoint x, Precision precision) {
    return x <= 0 ? Reject("Log", x) : Nearest<R>(ExtendedMath::Log(Extend(x), Tolerance(precision)));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Log2(FixedPoint x, Precision precision) {
    if (x <= 0) return Reject("Log2", x);
    return Nearest<R>(ExtendedMath::Divide(ExtendedMath::Log(Extend(x), Tolerance(precision)), ExtendedMath::Ln2));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Pow(FixedPoint x, FixedPoint exponent, Precision precision) {
    if (exponent == 0) return One;
    if (x < 0 || (x == 0 && exponent < 0)) return Reject("Pow", x);
    return x == 0 ? Zero : Power(x, Extend(exponent), precision);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Sin(FixedPoint x, Precision precision) {
    return Nearest<R>(ExtendedMath::Sin(Extend(x), Tolerance(precision)));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Cos(FixedPoint x, Precision precision) {
    return Nearest<R>(ExtendedMath::Cos(Extend(x), Tolerance(precision)));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Tan(FixedPoint x, Precision precision) {
    const Real tolerance = Tolerance(precision);
    return Nearest<R>(
        ExtendedMath::Divide(ExtendedMath::Sin(Extend(x), tolerance), ExtendedMath::Cos(Extend(x), tolerance)));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Asin(FixedPoint x, Precision precision) {
    if (x < -1 || x > 1) return Reject("Asin", x);
    const Real tolerance = Tolerance(precision);
    return Nearest<R>(ExtendedMath::Atan2(Extend(x), OtherLeg(Extend(x), tolerance), tolerance));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Acos(FixedPoint x, Precision precision) {
    if (x < -1 || x > 1) return Reject("Acos", x);
    const Real tolerance = Tolerance(precision);
    return Nearest<R>(ExtendedMath::Atan2(OtherLeg(Extend(x), tolerance), Extend(x), tolerance));
}

template <class R>
FixedPoint<R> FixedPoint<R>::Atan(FixedPoint x, Precision precision) {
    return Atan2(x, One, precision);
}

template <class R>
FixedPoint<R> FixedPoint<R>::Atan2(FixedPoint y, FixedPoint x, Precision precision) {
    if (x == 0 && y == 0) return Reject("Atan2", x);
    return Nearest<R>(ExtendedMath::Atan2(Extend(y), Extend(x), Tolerance(precision)));
}

template struct FixedPoint<int32_t>;
template struct FixedPoint<int64_t>;

} // namespace Vantor
