// Turns a message template, whose placeholders are names ("Got {Count:D2} of {Item}"), into flat text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sdk/core/text/format.h"

namespace Vantor {

/// Borrowed: valid only during the call they are passed to.
using LogArguments = std::span<const FormatArgument>;

namespace LogTemplateFormatter {

/// Numbers the named placeholders in order of appearance; a repeated name gets a new number.
std::string MessageTemplateToFormatString(std::string_view messageTemplate);

/// A template that does not fit its arguments gives a "fmtError{...}" text that shows both.
std::string ToFlatString(std::string_view messageTemplate, LogArguments args);

/// The argument's text, or a marker if producing it throws.
std::string SafeText(const FormatArgument& argument);

} // namespace LogTemplateFormatter
} // namespace Vantor
