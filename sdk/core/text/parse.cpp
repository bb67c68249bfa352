/*
 * Reads one number from a text in two steps: white space and the sign are settled first, then
 * `std::from_chars` must consume all that is left. Both public templates share `Read` and differ
 * only in how they report its error code, one by exception and the other by an empty optional.
 */
#include "sdk/core/text/parse.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

template <class Number>
std::errc Read(std::string_view text, Number& value) {
    text = Trim(text);
    // from_chars knows no plus sign, and no minus sign before an unsigned number.
    const bool isUnsignedNegative = std::is_unsigned_v<Number> && text.starts_with('-');
    // Only one sign may go: "+-5" is refused here, since `from_chars` would read the rest as -5.
    if (text.starts_with('+') || isUnsignedNegative) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::errc::invalid_argument;
    }

    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leftovers are checked before range, so "999x" is malformed even for int8_t. Empty text
    // passes here and fails through `error`.
    if (stop != end) return std::errc::invalid_argument;
    // For unsigned types "-0" is 0 and "-5" is out of range.
    return isUnsignedNegative && value != 0 ? std::errc::result_out_of_range : error;
}

} // namespace

template <class Number>
Number ParseNumber(std::string_view text) {
    Number value = 0;
    const std::errc error = Read(text, value);
    if (error == std::errc::result_out_of_range)
        throw OverflowException(Format("'{0}' is out of range", QuotedValue(text)));
    if (error != std::errc()) throw FormatException(Format("'{0}' is not a valid number", QuotedValue(text)));
    return value;
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    Number value = 0;
    if (Read(text, value) != std::errc()) return std::nullopt;
    return value;
}

// The templates are defined in this source file, so a type without an instantiation here fails to
// link.
#define VANT_PARSABLE(Number)                      \
    template Number ParseNumber(std::string_view); \
    template std::optional<Number> TryParseNumber(std::string_view)

VANT_PARSABLE(int8_t);
VANT_PARSABLE(uint8_t);
VANT_PARSABLE(int16_t);
VANT_PARSABLE(uint16_t);
VANT_PARSABLE(int32_t);
VANT_PARSABLE(uint32_t);
VANT_PARSABLE(int64_t);
VANT_PARSABLE(uint64_t);
VANT_PARSABLE(float);
VANT_PARSABLE(double);

} // namespace Vantor
