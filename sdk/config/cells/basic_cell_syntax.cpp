/*
 * Reads the SDK's value types from the tokens of a cell and gathers these readers in a table keyed
 * by type. The readers share no state but the lexer they are handed: each takes the tokens of one
 * value and leaves the lexer on the token after it. Fixed-point numbers are parsed on their own,
 * as vector components and as the counts in a duration.
 */
#include "sdk/config/cells/basic_cell_syntax.h"

#include <algorithm>
#include <array>

#include "sdk/core/math/fixed_vectors.h"
#include "sdk/core/math/int_vectors.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/parse.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/activables/activable_specs.h"

namespace Vantor {
namespace {

struct DurationUnit {
    std::string_view Symbol;
    std::string_view Name;
    int64_t Milliseconds;
};

constexpr std::array<DurationUnit, 4> DurationUnits = {{
    {"d", "days", VantDuration::MillisecondsPerDay},
    {"h", "hours", VantDuration::MillisecondsPerHour},
    {"m", "minutes", VantDuration::MillisecondsPerMinute},
    {"s", "seconds", VantDuration::MillisecondsPerSecond},
}};

template <class Fixed>
Fixed ParseFixedPoint(ConfigLexer& lexer) {
    const TokenType type = lexer.CurrentToken().Type;
    if (!lexer.IsAtNumber()) {
        throw ParseError(Format("Invalid lexer token type {0}, expecting integer or float literal", type));
    }

    // Parsing alone would wrap a whole part that is too large, and overlook an exponent behind a long fraction.
    const std::string_view text = lexer.GetTokenString(lexer.ParseToken(type));
    if (text.find_first_of("eE") != std::string_view::npos) {
        throw ParseError(
            Format("The {0} value {1} must be written without an exponent", TypeOf<Fixed>(), QuotedValue(text)));
    }
    const int32_t whole = ParseNumber<int32_t>(text.substr(0, text.find('.')));
    // The whole part, 12 for "12.75", is sent through the type and back; one that does not fit
    // comes back changed.
    if (Fixed::FloorToInt(Fixed::FromInt(whole)) != whole) {
        throw OverflowException(Format("The value {0} is out of the range of {1}", QuotedValue(text), TypeOf<Fixed>()));
    }
    return Fixed::Parse(text);
}

// "(x, y)" or "(x, y, z)".
template <class Vector, size_t Size, auto ParseComponent>
Vector ParseVector(ConfigLexer& lexer) {
    std::array<decltype(Vector::X), Size> components;
    for (size_t i = 0; i < Size; ++i) {
        // The first component follows the opening parenthesis and each later one a comma, so after
        // "(1, 2" only the closing parenthesis is left to take.
        lexer.ParseToken(i == 0 ? TokenType::LeftParenthesis : TokenType::Comma);
        components[i] = std::invoke(ParseComponent, lexer);
    }
    lexer.ParseToken(TokenType::RightParenthesis);
    return std::make_from_tuple<Vector>(components);
}

// The cell holds whole seconds since the epoch; "1.5" is refused, as only an integer token is
// accepted.
VantTime ParseVantTime(ConfigLexer& lexer) {
    return VantTime::FromMillisecondsSinceEpoch(lexer.ParseLongLiteral() * VantDuration::MillisecondsPerSecond);
}

// Rounds as F64 does, but in wider arithmetic: an F64 cannot hold the milliseconds of more than 24 days.
int64_t RoundedMilliseconds(F64 count, int64_t millisecondsEach) {
    // The shift floors, so adding half first rounds to the nearest millisecond, with ties going
    // up, also for negative counts.
    return static_cast<int64_t>((__int128_t{count.Raw} * millisecondsEach + F64::Half.Raw) >> F64::FractionBits);
}

// Takes the lexer by value, so looking ahead leaves the caller's position alone. For "90" the next
// token is the end of input, and the number counts as plain seconds.
bool IsAtNumberWithUnit(ConfigLexer lookAhead) {
    lookAhead.Advance();
    return lookAhead.CurrentToken().Type == TokenType::Identifier;
}

// Gives an index into DurationUnits. The token type decides what counts as an integer, not the
// value: "2.0h" is refused although it is whole.
size_t ParseDurationUnit(ConfigLexer& lexer, std::string_view value, bool isInteger) {
    const std::string symbol = lexer.ParseIdentifier();
    if (!isInteger && symbol != "s") {
        throw ParseError(
            Format("Invalid duration unit '{0}' for a non-integer value {1}. Non-integer values are only "
                   "supported for the 's' unit.",
                   QuotedValue(symbol), QuotedValue(value)));
    }
    const auto unit = std::ranges::find(DurationUnits, symbol, &DurationUnit::Symbol);
    if (unit == DurationUnits.end())
        throw ParseError(Format("Invalid duration unit '{0}' (at value {1})", QuotedValue(symbol), QuotedValue(value)));
    return static_cast<size_t>(unit - DurationUnits.begin());
}

template <class T, class Function>
void Add(CellSyntaxTable& table, Function parse) {
    table.emplace(&TypeOf<T>(), ConfigParser::MakeParseFunc<T>(parse));
}

} // namespace

VantDuration ParseVantDuration(ConfigLexer& lexer) {
    if (!lexer.IsAtNumber()) throw ParseError("Must have at least one value and unit");
    if (!IsAtNumberWithUnit(lexer)) {
        return {RoundedMilliseconds(ParseFixedPoint<F64>(lexer), VantDuration::MillisecondsPerSecond)};
    }

    // For "1d 2h 30m 1.5s" the sum is 86400000 + 7200000 + 1800000 + 1500 = 95401500 ms. The
    // blanks matter: in "1d2h" the lexer reads "d2h" as a single identifier, which is no known
    // unit.
    VantDuration total;
    std::array<std::string_view, DurationUnits.size()> valueByUnit;
    while (lexer.IsAtNumber()) {
        // Copied, because ParseFixedPoint moves the lexer on and the type is still needed after
        // it.
        const ConfigLexer::Token token = lexer.CurrentToken();
        const std::string_view value = lexer.GetTokenString(token);
        const F64 count = ParseFixedPoint<F64>(lexer);
        const size_t unit = ParseDurationUnit(lexer, value, token.Type == TokenType::IntegerLiteral);
        if (!valueByUnit[unit].empty()) {
            throw ParseError(Format("Value for {0} specified multiple times (previously {1}, now {2})",
                                    DurationUnits[unit].Name, QuotedValue(valueByUnit[unit]), QuotedValue(value)));
        }
        valueByUnit[unit] = value;
        total.Milliseconds += RoundedMilliseconds(count, DurationUnits[unit].Milliseconds);
    }
    return total;
}

CellSyntaxTable BasicCellSyntaxes() {
    CellSyntaxTable table;
    // A cell whose target is a string does not get here, as CsvReader::ParseCell stores its text
    // unread; this entry serves strings inside lists and other values.
    Add<std::string>(table, &ConfigLexer::ParseIdentifierOrString);
    Add<bool>(table, &ConfigLexer::ParseBooleanLiteral);
    Add<char16_t>(table, &ConfigLexer::ParseCharLiteral);
    Add<int32_t>(table, &ConfigLexer::ParseIntegerLiteral);
    Add<int64_t>(table, &ConfigLexer::ParseLongLiteral);
    Add<float>(table, &ConfigLexer::ParseFloatLiteral);
    Add<double>(table, &ConfigLexer::ParseDoubleLiteral);
    Add<F32>(table, ParseFixedPoint<F32>);
    Add<F64>(table, ParseFixedPoint<F64>);
    Add<F32Vec2>(table, ParseVector<F32Vec2, 2, ParseFixedPoint<F32>>);
    Add<F32Vec3>(table, ParseVector<F32Vec3, 3, ParseFixedPoint<F32>>);
    Add<F64Vec2>(table, ParseVector<F64Vec2, 2, ParseFixedPoint<F64>>);
    Add<F64Vec3>(table, ParseVector<F64Vec3, 3, ParseFixedPoint<F64>>);
    Add<IntVector2>(table, ParseVector<IntVector2, 2, &ConfigLexer::ParseIntegerLiteral>);
    Add<VantTime>(table, ParseVantTime);
    Add<VantDuration>(table, ParseVantDuration);
    Add<VantActivableLifetimeSpec>(table, &VantActivableLifetimeSpec::Parse);
    Add<VantActivableCooldownSpec>(table, &VantActivableCooldownSpec::Parse);
    return table;
}

} // namespace Vantor
