/*
 * Splits a cell into tokens on demand and converts them to values. The only state is the input and
 * the current token; Advance replaces that token by matching the text behind it against the word
 * rules and then the symbol rules. The Parse methods check the type of the current token, move on
 * through ParseToken, and convert the text of the token they took. A token holds offsets rather
 * than text, so it stays usable after the lexer has moved.
 */
#include "sdk/config/cells/config_lexer.h"

#include <charconv>
#include <optional>

#include "sdk/core/text/ascii.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\r";

bool StartsIdentifier(char c) {
    return IsAsciiLetter(c) || c == '_';
}

size_t SkipSign(std::string_view text, size_t at) {
    return at < text.size() && (text[at] == '-' || text[at] == '+') ? at + 1 : at;
}

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && IsAsciiDigit(text[at])) ++at;
    return at;
}

// Each matcher gives the length of its token at the start of a non-empty text, or 0.

size_t MatchString(std::string_view text) {
    if (text[0] != '"') return 0;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') return at + 1;
        // A backslash takes the next byte with it, so in "a\"b" the inner quote does not close the
        // string and all 6 bytes match. A string that is never closed gives 0, and no other rule
        // accepts a quote.
        if (text[at] != '\\') continue;
        ++at;
        if (at < text.size() && text[at] == '\n') return 0;
    }
    return 0;
}

// Only finds the closing quote: 'abc' matches with length 5 and is refused later by
// ParseQuotedChar, while '' gives 0. Backslashes have no special meaning here.
size_t MatchChar(std::string_view text) {
    if (text[0] != '\'') return 0;
    const size_t closing = text.find('\'', 1);
    return closing == std::string_view::npos || closing == 1 ? 0 : closing + 1;
}

// Needs digits after the point but not before it: ".5" is a float, "1." is the integer 1 and a
// dot, and "1e5" is an integer and an identifier.
size_t MatchFloat(std::string_view text) {
    const size_t point = SkipDigits(text, SkipSign(text, 0));
    if (point == text.size() || text[point] != '.') return 0;
    const size_t fractionEnd = SkipDigits(text, point + 1);
    if (fractionEnd == point + 1) return 0;
    if (fractionEnd == text.size() || (text[fractionEnd] != 'e' && text[fractionEnd] != 'E')) return fractionEnd;

    const size_t exponentStart = SkipSign(text, fractionEnd + 1);
    const size_t exponentEnd = SkipDigits(text, exponentStart);
    // An exponent without digits is left out: "1.5e" gives 3, and the "e" becomes the next token.
    return exponentEnd == exponentStart ? fractionEnd : exponentEnd;
}

// A sign belongs to the number, so "1-2" is read as the integers 1 and -2; a sign alone gives 0.
size_t MatchInteger(std::string_view text) {
    const size_t start = SkipSign(text, 0);
    const size_t end = SkipDigits(text, start);
    return end == start ? 0 : end;
}

size_t MatchBoolean(std::string_view text) {
    for (std::string_view word : {"true", "True", "TRUE", "false", "False", "FALSE"}) {
        if (text.starts_with(word)) return word.size();
    }
    return 0;
}

size_t MatchIdentifier(std::string_view text) {
    if (!StartsIdentifier(text[0])) return 0;
    size_t end = 1;
    while (end < text.size() && (StartsIdentifier(text[end]) || IsAsciiDigit(text[end]))) ++end;
    return end;
}

// Pairs a matcher with the token type it yields. MatchFloat has to stand before MatchInteger,
// which would take just the 1 of "1.5", and MatchBoolean before MatchIdentifier, which accepts the
// same words.
struct WordRule {
    size_t (*Match)(std::string_view);
    TokenType Type;
};

// The first rule that matches wins, so "Truex" is a boolean followed by an identifier.
constexpr WordRule WordRules[] = {
    {MatchString, TokenType::StringLiteral},   {MatchChar, TokenType::CharLiteral},
    {MatchFloat, TokenType::FloatLiteral},     {MatchInteger, TokenType::IntegerLiteral},
    {MatchBoolean, TokenType::BooleanLiteral}, {MatchIdentifier, TokenType::Identifier},
};

struct SymbolRule {
    std::string_view Text;
    TokenType Type;
};

// The two-character symbols must come before the one-character ones: otherwise ">=" would be cut
// into ">" and a lone "=", which no rule matches.
constexpr SymbolRule SymbolRules[] = {
    {"==", TokenType::EqualEqual},
    {"!=", TokenType::NotEqual},
    {">=", TokenType::GreaterOrEqual},
    {"<=", TokenType::LessOrEqual},
    {">", TokenType::GreaterThan},
    {"<", TokenType::LessThan},
    {",", TokenType::Comma},
    {".", TokenType::Dot},
    {"/", TokenType::ForwardSlash},
    {"(", TokenType::LeftParenthesis},
    {")", TokenType::RightParenthesis},
    {"[", TokenType::LeftBracket},
    {"]", TokenType::RightBracket},
    {"{", TokenType::LeftBrace},
    {"}", TokenType::RightBrace},
    {":", TokenType::Colon},
};

// Words are tried before symbols, so that ".5" is a float and not a dot. The start must lie inside
// the input, because the matchers read the first byte unchecked.
std::optional<ConfigLexer::Token> MatchToken(std::string_view input, size_t start) {
    const std::string_view text = input.substr(start);
    for (const WordRule& rule : WordRules) {
        if (const size_t length = rule.Match(text)) return ConfigLexer::Token{rule.Type, start, start + length};
    }
    for (const SymbolRule& rule : SymbolRules) {
        if (text.starts_with(rule.Text)) return ConfigLexer::Token{rule.Type, start, start + rule.Text.size()};
    }
    return std::nullopt;
}

// Only the first character of the rest is looked at; all of it is needed to show a multi-byte one.
char Unescape(std::string_view rest) {
    // There is a byte to look at: MatchString accepts a backslash only together with the byte
    // after it, before the closing quote.
    switch (rest[0]) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: throw ParseError(Format("Invalid quoted char '{0}'", ToUtf8(ToUtf16(rest).substr(0, 1))));
    }
}

// The lexer has checked the syntax, so only the range can be wrong.
template <class Number>
Number ConvertNumber(std::string_view text, std::string_view typeName) {
    // std::from_chars accepts a minus but no plus, which the lexer allows, so "+5" is cut to "5"
    // first.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    Number value{};
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        throw OverflowException(Format("The value {0} is out of the range of {1}", QuotedValue(text), typeName));
    }
    return value;
}

} // namespace

ConfigLexer::ConfigLexer(std::string_view input) : _input(input) {
    Advance();
}

bool ConfigLexer::IsAtNumber() const {
    return _current.Type == TokenType::IntegerLiteral || _current.Type == TokenType::FloatLiteral;
}

std::string_view ConfigLexer::GetTokenString(const Token& token) const {
    return _input.substr(token.Start, token.End - token.Start);
}

void ConfigLexer::Advance() {
    const size_t start = _input.find_first_not_of(WhiteSpace, _current.End);
    if (start == std::string_view::npos) {
        // At the end the token is empty and lies behind the last byte, so further calls stay there
        // and RemainingInput gives an empty text.
        _current = {TokenType::EndOfInput, _input.size(), _input.size()};
        return;
    }

    const std::optional<Token> token = MatchToken(_input, start);
    if (!token) {
        throw InvalidOperationException(
            Format("Invalid input '{0}' at {1}", QuotedValue(_input), Utf16Length(_input.substr(0, start))));
    }
    _current = *token;
}

void ConfigLexer::ExpectToken(TokenType type) const {
    if (_current.Type != type) throw ParseError(Format("Expecting token {0}, got token {1}", type, _current.Type));
}

// A wrong type throws with nothing consumed. The token is copied since Advance replaces it, and
// Advance may itself throw on what follows, as for the "#" in "5 #".
ConfigLexer::Token ConfigLexer::ParseToken(TokenType type) {
    ExpectToken(type);
    const Token token = _current;
    Advance();
    return token;
}

bool ConfigLexer::TryParseToken(TokenType type) {
    if (_current.Type != type) return false;
    Advance();
    return true;
}

std::string_view ConfigLexer::ParseTokenText(TokenType type) {
    return GetTokenString(ParseToken(type));
}

std::string ConfigLexer::ParseIdentifier() {
    return std::string(ParseTokenText(TokenType::Identifier));
}

// Blanks around a dot are dropped, "A." throws for want of an identifier, and in "A.1" the text
// ends at "A", because ".1" is a float token.
std::string ConfigLexer::ParseDottedIdentifier() {
    std::string text = ParseIdentifier();
    while (TryParseToken(TokenType::Dot)) text += "." + ParseIdentifier();
    return text;
}

std::string ConfigLexer::ParseStringLiteral() {
    const std::string_view quoted = ParseTokenText(TokenType::StringLiteral);
    const std::string_view body = quoted.substr(1, quoted.size() - 2);

    std::string text;
    for (size_t at = 0; at < body.size(); ++at) text += body[at] == '\\' ? Unescape(body.substr(++at)) : body[at];
    return text;
}

std::string ConfigLexer::ParseIdentifierOrString() {
    if (_current.Type == TokenType::StringLiteral) return ParseStringLiteral();
    if (_current.Type == TokenType::Identifier) return ParseIdentifier();
    throw ParseError(Format("Expecting string or identifier, got {0}", _current.Type));
}

char16_t ConfigLexer::ParseQuotedChar() {
    const std::string_view quoted = ParseTokenText(TokenType::CharLiteral);
    const std::u16string units = ToUtf16(quoted);
    // Two quotes and one UTF-16 unit make 3. A character may take several bytes, as é does, but
    // not two units, as those beyond U+FFFF do.
    if (units.size() != 3) throw ParseError(Format("Invalid quoted char encountered: {0}", QuotedValue(quoted)));
    return units[1];
}

char16_t ConfigLexer::ParseCharLiteral() {
    if (_current.Type == TokenType::CharLiteral) return ParseQuotedChar();
    if (_current.Type != TokenType::Identifier) {
        throw ParseError(Format("Expecting char literal, got {0}", _current.Type));
    }

    const std::string identifier = ParseIdentifier();
    if (identifier.size() != 1) {
        throw ParseError(Format("Expecting a char (only single-character identifiers supported for now), got {0}",
                                QuotedValue(identifier)));
    }
    return static_cast<char16_t>(identifier[0]);
}

bool ConfigLexer::ParseBooleanLiteral() {
    const char initial = ParseTokenText(TokenType::BooleanLiteral)[0];
    return initial == 't' || initial == 'T';
}

// 3000000000 throws here for being too large, though ParseLongLiteral takes it.
int32_t ConfigLexer::ParseIntegerLiteral() {
    return ConvertNumber<int32_t>(ParseTokenText(TokenType::IntegerLiteral), "Int32");
}

int64_t ConfigLexer::ParseLongLiteral() {
    return ConvertNumber<int64_t>(ParseTokenText(TokenType::IntegerLiteral), "Int64");
}

// Lets "3" stand for a float, though its token is an integer.
std::string_view ConfigLexer::ParseNumberText() {
    if (!IsAtNumber()) throw ParseError(Format("Expecting float (or integer) literal, got {0}", _current.Type));
    return ParseTokenText(_current.Type);
}

float ConfigLexer::ParseFloatLiteral() {
    return ConvertNumber<float>(ParseNumberText(), "Single");
}

double ConfigLexer::ParseDoubleLiteral() {
    return ConvertNumber<double>(ParseNumberText(), "Double");
}

} // namespace Vantor
