#include "sdk/core/text/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/ascii.h"

namespace Vantor {
namespace {

constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;
constexpr int SmallestPlainExponent = -4;

/// A number as 0.`Digits` × 10^`Point`. The digits have no zeros at either end, so zero has none at all.
struct DecimalNumber {
    bool IsNegative = false;
    std::string Digits;
    int Point = 0;

    int DigitCount() const { return static_cast<int>(Digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < DigitCount() ? Digits[index] : '0'; }

    void DropTrailingZeros() {
        Digits.erase(Digits.find_last_not_of('0') + 1);
        if (Digits.empty()) Point = 0;
    }

    void RoundToDecimals(int decimals) {
        const int kept = Point + decimals;
        if (kept >= DigitCount()) return;

        const bool roundUp = DigitAt(kept) >= '5';
        Digits.resize(std::max(kept, 0));
        if (roundUp) {
            Digits.erase(Digits.find_last_not_of('9') + 1);
            if (Digits.empty()) {
                Digits = "1";
                ++Point;
            } else {
                ++Digits.back();
            }
        }
        DropTrailingZeros();
    }
};

struct Layout {
    int MinIntegerDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool GroupThousands = false;
    std::string_view Prefix = {};
    std::string_view Suffix = {};
};

/// A letter and up to two digits; every other specifier is a picture.
struct StandardSpecifier {
    char Letter = 'G';
    std::optional<int> Precision;

    bool Is(char upperCaseLetter) const { return ToUpperAscii(Letter) == upperCaseLetter; }
};

std::optional<StandardSpecifier> ParseStandard(std::string_view specifier) {
    if (specifier.empty()) return StandardSpecifier();
    const std::string_view digits = specifier.substr(1);
    if (!IsAsciiLetter(specifier.front()) || digits.size() > 2 || !std::ranges::all_of(digits, IsAsciiDigit)) {
        return std::nullopt;
    }

    StandardSpecifier standard{specifier.front(), std::nullopt};
    for (const char digit : digits) standard.Precision = standard.Precision.value_or(0) * 10 + (digit - '0');
    return standard;
}

[[noreturn]] void ThrowBadSpecifier(std::string_view specifier) {
    throw FormatException("The format specifier '" + std::string(specifier) + "' does not suit this number");
}

std::string LayOut(DecimalNumber number, const Layout& layout) {
    number.RoundToDecimals(layout.MaxDecimals);

    std::string text = number.IsNegative && !number.Digits.empty() ? "-" : "";
    text += layout.Prefix;
    for (int place = std::max(number.Point, layout.MinIntegerDigits); place > 0; --place) {
        text += number.DigitAt(number.Point - place);
        if (layout.GroupThousands && place > 1 && place % GroupSize == 1) text += ',';
    }
    const int decimals = std::max(number.DigitCount() - number.Point, layout.MinDecimals);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.DigitAt(number.Point + place);
    return text += layout.Suffix;
}

std::string LayOutPicture(DecimalNumber number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == picture.npos) ThrowBadSpecifier(picture);
    const size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view body = picture.substr(first, end - first);
    if (body.find_first_not_of("0#.,") != body.npos) ThrowBadSpecifier(picture);

    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    if (picture.find('%') != picture.npos && !number.Digits.empty()) number.Point += 2;
    return LayOut(std::move(number), {.MinIntegerDigits = static_cast<int>(std::ranges::count(whole, '0')),
                                      .MinDecimals = static_cast<int>(fraction.rfind('0') + 1),
                                      .MaxDecimals = static_cast<int>(fraction.size()),
                                      .GroupThousands = whole.find(',') != whole.npos,
                                      .Prefix = picture.substr(0, first),
                                      .Suffix = picture.substr(end)});
}

/// The specifiers that integers and reals have in common.
std::string LayOutFixed(DecimalNumber number, std::string_view specifier) {
    const std::optional<StandardSpecifier> standard = ParseStandard(specifier);
    if (!standard) return LayOutPicture(std::move(number), specifier);
    if (!standard->Is('F') && !standard->Is('N')) ThrowBadSpecifier(specifier);

    const int decimals = standard->Precision.value_or(DefaultDecimals);
    return LayOut(std::move(number),
                  {.MinDecimals = decimals, .MaxDecimals = decimals, .GroupThousands = standard->Is('N')});
}

std::string PaddedDigits(uint64_t value, int base, size_t minDigits) {
    std::array<char, std::numeric_limits<uint64_t>::digits10 + 1> buffer{};
    std::string digits(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, base).ptr);
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

std::string FormatInteger(bool isNegative, uint64_t magnitude, uint64_t bits, std::string_view specifier) {
    if (const std::optional<StandardSpecifier> standard = ParseStandard(specifier)) {
        const int minDigits = standard->Is('G') ? 0 : standard->Precision.value_or(0);
        if (standard->Letter == 'x') return PaddedDigits(bits, 16, minDigits);
        if (standard->Letter == 'X') return ToUpperAscii(PaddedDigits(bits, 16, minDigits));
        if (standard->Is('G') || standard->Is('D')) {
            return (isNegative ? "-" : "") + PaddedDigits(magnitude, 10, minDigits);
        }
    }

    DecimalNumber number{isNegative, PaddedDigits(magnitude, 10, 0)};
    number.Point = number.DigitCount();
    number.DropTrailingZeros();
    return LayOutFixed(std::move(number), specifier);
}

/// The shortest digits that identify a finite value.
template <class Real>
DecimalNumber ToDecimal(Real value) {
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer.data(), end);
    const size_t exponent = text.find('e');

    DecimalNumber number{text.front() == '-', {}, std::stoi(std::string(text.substr(exponent + 1))) + 1};
    std::ranges::copy_if(text.substr(0, exponent), std::back_inserter(number.Digits), IsAsciiDigit);
    number.DropTrailingZeros();
    return number;
}

std::string LayOutGeneral(DecimalNumber number, int plainDigits) {
    constexpr Layout AllDecimals{.MaxDecimals = std::numeric_limits<int16_t>::max()};
    const int exponent = number.Point - 1;
    if (exponent >= SmallestPlainExponent && number.Point <= std::max(plainDigits, number.DigitCount())) {
        return LayOut(std::move(number), AllDecimals);
    }

    number.Point = 1;
    return LayOut(std::move(number), AllDecimals) + (exponent < 0 ? "E-" : "E+") +
           PaddedDigits(exponent < 0 ? -exponent : exponent, 10, 2);
}

template <class Real>
std::string FormatReal(Real value, std::string_view specifier, int plainDigits) {
    constexpr Real Infinity = std::numeric_limits<Real>::infinity();
    if (std::isnan(value)) return "NaN";
    if (value == Infinity) return "Infinity";
    if (value == -Infinity) return "-Infinity";

    DecimalNumber number = ToDecimal(value);
    const std::optional<StandardSpecifier> standard = ParseStandard(specifier);
    if (!standard || !standard->Is('G')) return LayOutFixed(std::move(number), specifier);

    if (standard->Precision.value_or(0) > 0) {
        plainDigits = *standard->Precision;
        number.RoundToDecimals(plainDigits - number.Point);
    }
    return LayOutGeneral(std::move(number), plainDigits);
}

} // namespace

std::string FormatSigned(int64_t value, size_t byteWidth, std::string_view specifier) {
    const auto bits = static_cast<uint64_t>(value);
    const uint64_t widthMask = ~uint64_t{0} >> (8 * (sizeof(bits) - byteWidth));
    return FormatInteger(value < 0, value < 0 ? 0 - bits : bits, bits & widthMask, specifier);
}

std::string FormatUnsigned(uint64_t value, std::string_view specifier) {
    return FormatInteger(false, value, value, specifier);
}

std::string FormatFloat(float value, std::string_view specifier) {
    constexpr int PlainDigits = 7;
    return FormatReal(value, specifier, PlainDigits);
}

std::string FormatDouble(double value, std::string_view specifier) {
    constexpr int PlainDigits = 15;
    return FormatReal(value, specifier, PlainDigits);
}

} // namespace Vantor
