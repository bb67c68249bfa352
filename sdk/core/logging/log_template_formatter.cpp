#include "sdk/core/logging/log_template_formatter.h"

#include <algorithm>

#include "sdk/core/text/ascii.h"

namespace Vantor::LogTemplateFormatter {
namespace {

size_t IdentifierLength(std::string_view text) {
    if (text.empty() || IsAsciiDigit(text.front())) return 0;
    const auto isWordCharacter = [](char c) { return c == '_' || IsAsciiLetter(c) || IsAsciiDigit(c); };
    return std::ranges::find_if_not(text, isWordCharacter) - text.begin();
}

std::string DescribeFailure(std::string_view messageTemplate, LogArguments args) {
    std::string text = "fmtError{fmt: " + std::string(messageTemplate) + ", args: ";
    for (const FormatArgument& argument : args) {
        if (&argument != args.data()) text += ',';
        text += argument.IsNull() ? "null" : SafeText(argument);
    }
    return text + "}";
}

} // namespace

std::string MessageTemplateToFormatString(std::string_view rest) {
    std::string pattern;
    const auto copy = [&](size_t length) {
        pattern += rest.substr(0, length);
        rest.remove_prefix(length);
    };

    int nextIndex = 0;
    for (size_t open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        copy(open + 1);
        if (rest.starts_with('{')) {
            copy(1);
            continue;
        }

        const size_t nameLength = IdentifierLength(rest);
        const size_t close = rest.find('}');
        if (nameLength == 0 || close == std::string_view::npos) continue;

        pattern += std::to_string(nextIndex++);
        rest.remove_prefix(nameLength);
        copy(close + 1 - nameLength);
    }
    return pattern.append(rest);
}

std::string ToFlatString(std::string_view messageTemplate, LogArguments args) {
    try {
        return FormatList(MessageTemplateToFormatString(messageTemplate), args);
    } catch (const std::exception&) {
        return DescribeFailure(messageTemplate, args);
    }
}

std::string SafeText(const FormatArgument& argument) {
    try {
        return argument.ToString();
    } catch (const std::exception&) {
        return "<ToString() failed>";
    }
}

} // namespace Vantor::LogTemplateFormatter
