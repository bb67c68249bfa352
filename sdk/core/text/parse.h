// Numbers from decimal text, the same on every host. White space around the number and a leading sign are allowed;
// a real may have a fraction after "." and an exponent. Defined for the 8- to 64-bit integers, float and double.
#pragma once

#include <optional>
#include <string_view>

namespace Vantor {

/// Throws `FormatException` for what is not a number and `OverflowException` for a number that does not fit.
template <class Number>
Number ParseNumber(std::string_view text);

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text);

} // namespace Vantor
