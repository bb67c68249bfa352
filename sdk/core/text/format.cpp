#include "sdk/core/text/format.h"

#include <charconv>
#include <optional>

#include "sdk/core/exceptions.h"
#include "sdk/core/text/number_format.h"
#include "sdk/core/text/unicode.h"

namespace Vantor {
namespace {

/// Keeps a damaged template from asking for gigabytes of padding.
constexpr int MaxWidth = 1'000'000;

struct Placeholder {
    size_t Index = 0;
    int Width = 0;
    std::string_view Specifier;
};

template <class Integer>
bool ParseField(std::string_view text, Integer& value) {
    while (text.ends_with(' ')) text.remove_suffix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::optional<Placeholder> ParsePlaceholder(std::string_view text) {
    Placeholder placeholder;
    if (const size_t colon = text.find(':'); colon != text.npos) {
        placeholder.Specifier = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    if (const size_t comma = text.find(','); comma != text.npos) {
        std::string_view width = text.substr(comma + 1);
        while (width.starts_with(' ')) width.remove_prefix(1);
        if (!ParseField(width, placeholder.Width)) return std::nullopt;
        if (placeholder.Width > MaxWidth || placeholder.Width < -MaxWidth) return std::nullopt;
        text = text.substr(0, comma);
    }
    if (!ParseField(text, placeholder.Index)) return std::nullopt;
    return placeholder;
}

void AppendPadded(std::string& out, const FormatArgument& argument, const Placeholder& placeholder) {
    const size_t start = out.size();
    argument.AppendTo(out, placeholder.Specifier);
    if (placeholder.Width == 0) return;

    const bool alignLeft = placeholder.Width < 0;
    const int padding =
        (alignLeft ? -placeholder.Width : placeholder.Width) - Utf16Length(std::string_view(out).substr(start));
    if (padding > 0) out.insert(alignLeft ? out.size() : start, static_cast<size_t>(padding), ' ');
}

[[noreturn]] void ThrowBadTemplate(std::string_view pattern, std::string_view reason) {
    throw FormatException(Format("Invalid format template '{0}': {1}", pattern, reason));
}

} // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view specifier) const {
    switch (_kind) {
        case Kind::Null: break;
        case Kind::Text: out += std::string_view(static_cast<const char*>(_object), _size); break;
        case Kind::Char: out += static_cast<char>(_integer); break;
        case Kind::Bool: out += _integer != 0 ? "True" : "False"; break;
        case Kind::Signed: out += FormatSigned(static_cast<int64_t>(_integer), _size, specifier); break;
        case Kind::Unsigned: out += FormatUnsigned(_integer, specifier); break;
        case Kind::Float: out += FormatFloat(static_cast<float>(_real), specifier); break;
        case Kind::Double: out += FormatDouble(_real, specifier); break;
        case Kind::Error: out += DescribeException(*static_cast<const std::exception*>(_object)); break;
        case Kind::Object: _append(out, _object); break;
    }
}

std::string FormatArgument::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void FormatArgument::AppendError(std::string& out, const void* errorPointer) {
    out += DescribeException(*static_cast<const std::exception_ptr*>(errorPointer));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    std::string_view rest = pattern;
    for (size_t brace = rest.find_first_of("{}"); brace != rest.npos; brace = rest.find_first_of("{}")) {
        out += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const size_t close = rest.find_first_of("{}", 1);
        if (rest.front() == '}' || close == rest.npos || rest[close] == '{') {
            ThrowBadTemplate(pattern, "a brace is not matched");
        }
        const std::optional<Placeholder> placeholder = ParsePlaceholder(rest.substr(1, close - 1));
        if (!placeholder) ThrowBadTemplate(pattern, "a placeholder is malformed");
        if (placeholder->Index >= arguments.size()) ThrowBadTemplate(pattern, "a placeholder has no argument");

        AppendPadded(out, arguments[placeholder->Index], *placeholder);
        rest.remove_prefix(close + 1);
    }
    out += rest;
    return out;
}

} // namespace Vantor
