// Reads JSON token by token. Numbers keep their literal text, so that decimals can be converted exactly.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/enum.h"
#include "sdk/core/exceptions.h"

namespace Vantor {

VANT_EXCEPTION(JsonException, Exception);
/// The text is not JSON.
VANT_EXCEPTION(JsonReaderException, JsonException);
/// The JSON does not fit the type, or the value has no JSON form.
VANT_EXCEPTION(JsonSerializationException, JsonException);

VANT_ENUM(JsonToken, None, StartObject, StartArray, PropertyName, Integer, Float, String, Boolean, Null, EndObject,
          EndArray);

/// A copy is an independent cursor over the same tokens, which is how to look ahead.
class JsonReader {
public:
    static constexpr int MaxDepth = 64;

    /// Checks the whole text at once; the reader then stands before the first token.
    explicit JsonReader(std::string_view json);

    /// Advances; false at the end.
    bool Read();
    /// From a value's first token to its last.
    void Skip();

    JsonToken TokenType() const { return Current().Type; }
    /// The content of a name or a string, the literal of a number, "true" or "false".
    const std::string& Text() const { return Current().Text; }

    // For converters that read by hand. Each throws InvalidOperationException when the input is otherwise.
    void MustRead();
    void CheckToken(JsonToken expected) const;
    const std::string& GetPropertyName() const;
    void CheckPropertyName(std::string_view expected) const;

private:
    struct Token {
        JsonToken Type = JsonToken::None;
        std::string Text;
    };
    class Tokenizer;

    const Token& Current() const { return (*_tokens)[_position]; }

    std::shared_ptr<const std::vector<Token>> _tokens; // begins and ends with a None token
    size_t _position = 0;
};

} // namespace Vantor
