#include "sdk/core/logging/clog.h"

#include <atomic>

#include "sdk/core/logging/engine_log.h"
#include "sdk/core/logging/log_template_formatter.h"

namespace Vantor {
namespace {

std::atomic<CLogLevel> logLevel = CLogLevel::All;

EngineLogType TypeOfLinesAt(CLogLevel level) {
    if (level == CLogLevel::OnlyErrors) return EngineLogType::Error;
    if (level == CLogLevel::ErrorsAndWarnings) return EngineLogType::Warning;
    return EngineLogType::Log;
}

} // namespace

CLogLevel CLog::Level() {
    return logLevel;
}

void CLog::SetLevel(CLogLevel level) {
    logLevel = level;
}

void CLog::Write(CLogLevel needed, std::string_view message, std::initializer_list<FormatArgument> args) {
    if (logLevel < needed) return;

    if (args.size() == 0) {
        EngineLog::Write(TypeOfLinesAt(needed), message);
    } else {
        EngineLog::Write(TypeOfLinesAt(needed), LogTemplateFormatter::ToFlatString(message, args));
    }
}

} // namespace Vantor
