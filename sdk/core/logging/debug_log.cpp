#include "sdk/core/logging/debug_log.h"

#include "sdk/core/logging/engine_log.h"

namespace Vantor {

void DebugLog::Write(LogLevel level, std::string_view format, std::initializer_list<FormatArgument> args) {
    EngineLog::Write(EngineLogType::Log,
                     Format("<<<{0}>>> {1}", level, LogTemplateFormatter::ToFlatString(format, args)));
}

VantAssertException::VantAssertException(std::string_view format, std::initializer_list<FormatArgument> args)
    : Exception(LogTemplateFormatter::ToFlatString(format, args)), Format(format) {
    for (const FormatArgument& argument : args) Args.push_back(LogTemplateFormatter::SafeText(argument));
}

} // namespace Vantor
