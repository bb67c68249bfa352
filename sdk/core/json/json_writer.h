// Writes compact JSON token by token, placing the commas and colons itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

class JsonWriter {
public:
    void WriteStartObject() { Open('{'); }
    void WriteEndObject() { Close('}'); }
    void WriteStartArray() { Open('['); }
    void WriteEndArray() { Close(']'); }
    void WritePropertyName(std::string_view name);

    void WriteNull() { WriteRawValue("null"); }
    void WriteBool(bool value) { WriteRawValue(value ? "true" : "false"); }
    void WriteInteger(int64_t value) { WriteRawValue(std::to_string(value)); }
    void WriteUnsigned(uint64_t value) { WriteRawValue(std::to_string(value)); }
    /// The shortest literal that reads back the same, always with a fraction or an exponent. What JSON has no number
    /// for becomes the string "NaN", "Infinity" or "-Infinity".
    void WriteDouble(double value);
    void WriteFloat(float value);
    /// Bytes that are not UTF-8 become U+FFFD.
    void WriteString(std::string_view text);
    /// `json` must be one complete value.
    void WriteRawValue(std::string_view json);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string _text;
    bool _followsValue = false;
};

} // namespace Vantor
