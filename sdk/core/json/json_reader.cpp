/*
 * Turns a whole JSON text into a list of tokens up front and then lets the reader step through it.
 * The tokenizer receives the parser's events and appends a token for each, so malformed or too
 * deeply nested text throws in the reader's constructor and not halfway through reading. Read and
 * Skip move a position over the finished list, while the Check methods test the current token
 * without moving.
 */
#include "sdk/core/json/json_reader.h"

#include <nlohmann/json.hpp>

#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor {

class JsonReader::Tokenizer final : public nlohmann::json_sax<nlohmann::json> {
public:
    static std::vector<Token> Tokenize(std::string_view json) {
        Tokenizer tokenizer;
        // A None token at both ends marks the places before the first value and after the last.
        // The text [1] becomes None, StartArray, Integer, EndArray, None.
        tokenizer.Add(JsonToken::None);
        nlohmann::json::sax_parse(json, &tokenizer);
        tokenizer.Add(JsonToken::None);
        return std::move(tokenizer._tokens);
    }

    bool null() override { return Add(JsonToken::Null); }
    bool boolean(bool value) override { return Add(JsonToken::Boolean, value ? "true" : "false"); }
    bool number_integer(int64_t value) override { return Add(JsonToken::Integer, std::to_string(value)); }
    bool number_unsigned(uint64_t value) override { return Add(JsonToken::Integer, std::to_string(value)); }
    bool number_float(double, const std::string& literal) override {
        // The parser hands over the host locale's decimal mark, and also sends integers beyond 64 bits this way.
        std::string text = literal;
        // Must come before the test for an integer, or 1,5 would hold none of the characters
        // searched for and pass as one. The literal is kept instead of the double, so
        // 18446744073709551616 stays an Integer with all its digits.
        std::ranges::replace(text, ',', '.');
        const bool isInteger = text.find_first_of(".eE") == std::string::npos;
        return Add(isInteger ? JsonToken::Integer : JsonToken::Float, std::move(text));
    }
    bool string(std::string& text) override { return Add(JsonToken::String, std::move(text)); }
    bool key(std::string& name) override { return Add(JsonToken::PropertyName, std::move(name)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(JsonToken::StartObject); }
    bool end_object() override { return Close(JsonToken::EndObject); }
    bool start_array(size_t) override { return Open(JsonToken::StartArray); }
    bool end_array() override { return Close(JsonToken::EndArray); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw JsonReaderException(error.what());
    }

private:
    bool Add(JsonToken type, std::string text = {}) {
        _tokens.push_back({type, std::move(text)});
        return true;
    }

    bool Open(JsonToken type) {
        // Objects and arrays count together, and a depth of exactly MaxDepth is still accepted.
        if (++_depth > MaxDepth) throw JsonReaderException(Format("JSON is nested deeper than {0} levels.", MaxDepth));
        return Add(type);
    }

    bool Close(JsonToken type) {
        // Needs no check for zero, as the parser reports an end only for something it has opened.
        --_depth;
        return Add(type);
    }

    std::vector<Token> _tokens;
    int _depth = 0;
};

JsonReader::JsonReader(std::string_view json)
    : _tokens(std::make_shared<const std::vector<Token>>(Tokenizer::Tokenize(json))) {}

// Stops on the closing None and does not run past it, so further calls at the end keep returning
// false.
bool JsonReader::Read() {
    if (_position + 1 < _tokens->size()) ++_position;
    return TokenType() != JsonToken::None;
}

// Moves from the first token of a value to its last, not beyond it; a scalar is a single token, so
// the reader stays put. On [1,[2]] the depth goes 1, 2, 1, 0 and the loop ends on the outer
// EndArray. Called on a property name, it would stay on the name and not skip the value.
void JsonReader::Skip() {
    int depth = 0;
    do {
        if (TokenType() == JsonToken::StartObject || TokenType() == JsonToken::StartArray) ++depth;
        if (TokenType() == JsonToken::EndObject || TokenType() == JsonToken::EndArray) --depth;
    } while (depth > 0 && Read());
}

// For places where the JSON cannot end yet, such as inside an object.
void JsonReader::MustRead() {
    if (!Read()) throw InvalidOperationException("Expected JsonReader.Read to return true, returned false");
}

void JsonReader::CheckToken(JsonToken expected) const {
    if (TokenType() != expected) {
        throw InvalidOperationException(Format("Expected json token type {0}, got {1}", expected, TokenType()));
    }
}

const std::string& JsonReader::GetPropertyName() const {
    CheckToken(JsonToken::PropertyName);
    return Text();
}

void JsonReader::CheckPropertyName(std::string_view expected) const {
    if (GetPropertyName() != expected) {
        throw InvalidOperationException(
            Format("Expected json property name {0}, got {1}", expected, QuotedValue(Text())));
    }
}

} // namespace Vantor
