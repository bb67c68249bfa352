/*
 * Checks how config text is split into tokens and how those tokens are read as typed values. The
 * first two tests flatten the whole token stream into one string; the other two call the Parse
 * methods on a lexer, where a successful call consumes its token and leaves the next one for the
 * following call. Text that no token rule matches throws InvalidOperationException, while a
 * readable token of the wrong kind throws ParseError.
 */
#include "sdk/config/cells/config_lexer.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Renders tokens as Type<text>, separated by single spaces. The loop reads CurrentToken before the
// first Advance, so a lexer must stand on its first token as soon as it is built. Whitespace alone
// is at the end at once and gives an empty string.
std::string Tokens(std::string_view text) {
    std::string tokens;
    for (ConfigLexer lexer(text); !lexer.IsAtEnd(); lexer.Advance()) {
        if (!tokens.empty()) tokens += ' ';
        tokens +=
            ToString(lexer.CurrentToken().Type) + "<" + std::string(lexer.GetTokenString(lexer.CurrentToken())) + ">";
    }
    return tokens;
}

TEST(ConfigLexer, TakesTheFirstRuleThatMatches) {
    // Keywords need no word boundary, so Truex gives True and then x, and they are case-sensitive
    // here. An exponent belongs to a number only after a fraction: 1.0e3 is one float, but 1e3 is
    // the integer 1 followed by the identifier e3.
    const std::pair<const char*, const char*> cases[] = {
        {" \t\r\n", ""},
        {"Truex tRUE", "BooleanLiteral<True> Identifier<x> Identifier<tRUE>"},
        {"1e3", "IntegerLiteral<1> Identifier<e3>"},
        {"1.0e3 -.5 1.5e", "FloatLiteral<1.0e3> FloatLiteral<-.5> FloatLiteral<1.5> Identifier<e>"},
        {"+1.", "IntegerLiteral<+1> Dot<.>"},
        {R"("a\"b" 'cd' _x9)", R"(StringLiteral<"a\"b"> CharLiteral<'cd'> Identifier<_x9>)"},
        {">= > <= < == !=",
         "GreaterOrEqual<>=> GreaterThan<>> LessOrEqual<<=> LessThan<<> EqualEqual<==> NotEqual<!=>"},
        {",/()[]{}:",
         "Comma<,> ForwardSlash</> LeftParenthesis<(> RightParenthesis<)> LeftBracket<[> RightBracket<]> "
         "LeftBrace<{> RightBrace<}> Colon<:>"},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(Tokens(text), tokens);
}

TEST(ConfigLexer, ReportsInvalidInputAtItsUtf16Offset) {
    // The offset counts UTF-16 units: quote 0, é 1, quote 2, space 3, so the question mark is at
    // 4. Counting UTF-8 bytes would give 5, because é takes two.
    EXPECT_THAT([] { Tokens("'é' ?"); }, ThrowsMessage<InvalidOperationException>(StrEq("Invalid input ''é' ?' at 4")));
    for (const char* text : {"\"open", "\"open\\", "''", "-", "="})
        EXPECT_THROW(Tokens(text), InvalidOperationException);
}

TEST(ConfigLexer, ReadsLiterals) {
    // One lexer serves all the calls below, so their order must follow the order of the text. Some
    // readers accept a second token kind: x is an identifier read as a char, and 2 is an integer
    // read as a float.
    ConfigLexer lexer(R"("a\t\"\\" 'é' x FALSE +7 -9000000000 2 1.5e1 A.B.C)");
    EXPECT_EQ(lexer.ParseIdentifierOrString(), "a\t\"\\");
    EXPECT_EQ(lexer.ParseCharLiteral(), u'é');
    EXPECT_EQ(lexer.ParseCharLiteral(), u'x');
    EXPECT_FALSE(lexer.ParseBooleanLiteral());
    EXPECT_EQ(lexer.ParseIntegerLiteral(), 7);
    EXPECT_EQ(lexer.ParseLongLiteral(), -9'000'000'000);
    EXPECT_EQ(lexer.ParseFloatLiteral(), 2.0f);
    EXPECT_EQ(lexer.ParseDoubleLiteral(), 15.0);
    EXPECT_EQ(lexer.ParseDottedIdentifier(), "A.B.C");
    EXPECT_TRUE(lexer.IsAtEnd());
}

TEST(ConfigLexer, SaysWhatItExpected) {
    // The Parse methods return different types; std::function with a void result discards them,
    // which lets one table hold them all.
    const std::tuple<const char*, std::function<void(ConfigLexer&)>, const char*> cases[] = {
        {"5", &ConfigLexer::ParseIdentifier, "Expecting token Identifier, got token IntegerLiteral"},
        {R"("\é")", &ConfigLexer::ParseStringLiteral, "Invalid quoted char 'é'"},
        {"5", &ConfigLexer::ParseIdentifierOrString, "Expecting string or identifier, got IntegerLiteral"},
        {"'ab'", &ConfigLexer::ParseCharLiteral, "Invalid quoted char encountered: 'ab'"},
        {"ab", &ConfigLexer::ParseCharLiteral,
         "Expecting a char (only single-character identifiers supported for now), got ab"},
        {"", &ConfigLexer::ParseCharLiteral, "Expecting char literal, got EndOfInput"},
        {"x", &ConfigLexer::ParseDoubleLiteral, "Expecting float (or integer) literal, got Identifier"},
    };
    for (const auto& [text, parse, message] : cases) {
        ConfigLexer lexer(text);
        EXPECT_THAT([&] { parse(lexer); }, ThrowsMessage<ParseError>(StrEq(message)));
    }
    // This is one more than the largest int32_t, 2147483647.
    EXPECT_THROW(ConfigLexer("2147483648").ParseIntegerLiteral(), OverflowException);
}

} // namespace
} // namespace Vantor
