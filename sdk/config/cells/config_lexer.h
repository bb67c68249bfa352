// Cuts the text of one config cell into tokens and reads literals from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/config/parse_error.h"
#include "sdk/core/enum.h"

namespace Vantor {

VANT_ENUM(TokenType,
    Invalid, EndOfInput,
    IntegerLiteral, FloatLiteral, BooleanLiteral, StringLiteral, CharLiteral, Identifier,
    EqualEqual, NotEqual, GreaterOrEqual, LessOrEqual, GreaterThan, LessThan,
    Comma, Dot, ForwardSlash,
    LeftParenthesis, RightParenthesis, LeftBracket, RightBracket, LeftBrace, RightBrace,
    Colon);

/// A lexer is cheap to copy, which is how a parser looks ahead.
class ConfigLexer {
public:
    struct Token {
        TokenType Type = TokenType::Invalid;
        size_t Start = 0; // in bytes of the input
        size_t End = 0;
    };

    /// Reads the first token at once. The text must outlive the lexer.
    explicit ConfigLexer(std::string_view input);

    std::string_view Input() const { return _input; }
    size_t Offset() const { return _current.End; }
    const Token& CurrentToken() const { return _current; }
    bool IsAtEnd() const { return _current.Type == TokenType::EndOfInput; }
    bool IsAtNumber() const;
    /// The input from the current token on.
    std::string_view RemainingInput() const { return _input.substr(_current.Start); }
    std::string_view GetTokenString(const Token& token) const;

    void Advance();
    void ExpectToken(TokenType type) const;
    Token ParseToken(TokenType type);
    bool TryParseToken(TokenType type);

    std::string ParseIdentifier();
    /// One or more identifiers joined by dots, such as Items.Common.
    std::string ParseDottedIdentifier();
    std::string ParseStringLiteral();
    std::string ParseIdentifierOrString();
    char16_t ParseQuotedChar();
    char16_t ParseCharLiteral();
    bool ParseBooleanLiteral();
    int32_t ParseIntegerLiteral();
    int64_t ParseLongLiteral();
    float ParseFloatLiteral();
    double ParseDoubleLiteral();

private:
    std::string_view ParseTokenText(TokenType type);
    std::string_view ParseNumberText();

    std::string_view _input;
    Token _current;
};

} // namespace Vantor
