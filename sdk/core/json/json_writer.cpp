/*
 * Appends JSON to one growing text, with values and opening brackets passing through
 * WriteRawValue, which places the commas. The flag _followsValue is the only other state: it is
 * set after a value or a closing bracket and cleared after a property name or an opening one. The
 * nesting is not checked here, so callers must pair brackets and follow each name with a value.
 */
#include "sdk/core/json/json_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

template <class Real>
std::string RealLiteral(Real value) {
    // JSON has no literals for these values, so they are written as strings, with the quotes
    // included because the result goes out raw.
    if (std::isnan(value)) return R"("NaN")";
    if (std::isinf(value)) return value > 0 ? R"("Infinity")" : R"("-Infinity")";
    const std::string shortest = fmt::to_string(value);
    // The suffix keeps a whole number recognisable as a real: 2 becomes "2.0", while "0.5" and
    // "1e+20" stay as they are.
    return shortest.find_first_of(".e") == std::string::npos ? shortest + ".0" : shortest;
}

} // namespace

void JsonWriter::WritePropertyName(std::string_view name) {
    WriteString(name);
    _text += ':';
    _followsValue = false;
}

void JsonWriter::WriteDouble(double value) {
    WriteRawValue(RealLiteral(value));
}

void JsonWriter::WriteFloat(float value) {
    WriteRawValue(RealLiteral(value));
}

void JsonWriter::WriteString(std::string_view text) {
    constexpr int NoIndentation = -1;
    // Text beyond ASCII stays UTF-8, and invalid bytes become the replacement character; the
    // library's default would throw.
    WriteRawValue(nlohmann::json(text).dump(NoIndentation, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::WriteRawValue(std::string_view json) {
    if (_followsValue) _text += ',';
    _text += json;
    _followsValue = true;
}

void JsonWriter::Open(char bracket) {
    WriteRawValue({&bracket, 1});
    _followsValue = false;
}

void JsonWriter::Close(char bracket) {
    _text += bracket;
    _followsValue = true;
}

} // namespace Vantor
