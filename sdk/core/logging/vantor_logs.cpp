#include "sdk/core/logging/vantor_logs.h"

#include "sdk/core/logging/engine_log.h"

namespace Vantor {
namespace {

EngineLogType TypeOfLinesAt(LogLevel level) {
    if (level == LogLevel::Error) return EngineLogType::Error;
    if (level == LogLevel::Warning) return EngineLogType::Warning;
    return EngineLogType::Log;
}

} // namespace

EngineLogger::EngineLogger(LogLevel defaultLevel, LevelOverrides logLevelOverrides)
    : _defaultLevel(defaultLevel), _logLevelOverrides(std::move(logLevelOverrides)) {}

void EngineLogger::OnLogEvent(const LogChannel& channel, LogLevel level, std::string_view format, LogArguments args) {
    if (!IsEnabled(channel, level)) return;

    EngineLog::Write(TypeOfLinesAt(level),
                     "<b>[" + channel.Name() + "]</b> " + LogTemplateFormatter::ToFlatString(format, args));
}

bool EngineLogger::IsEnabled(const LogChannel& channel, LogLevel level) const {
    const auto found = _logLevelOverrides.find(channel.Name());
    return level >= (found != _logLevelOverrides.end() ? found->second : _defaultLevel);
}

} // namespace Vantor
