/*
 * Gathers log lines from two sources in one recorder: the channel that a test hands out and the
 * redirected engine log. Both end in `Record`, which keeps the level beside the text so that
 * warnings and errors can be picked out later. A mutex guards the lines, and readers get copies.
 */
#include "tests/support/sdk/captured_log.h"

#include <algorithm>
#include <optional>

namespace Vantor {

class CapturedLog::Recorder final : public ILogHandler {
public:
    void OnLogEvent(const LogChannel&, LogLevel level, std::string_view format, LogArguments args) override {
        // Formats before `Record` takes the lock, and stores the finished text, so the arguments
        // need not outlive the call.
        Record(level, LogTemplateFormatter::ToFlatString(format, args));
    }

    void Record(LogLevel level, std::string_view text) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(level, text);
    }

    std::vector<std::string> Lines(std::optional<LogLevel> only) const {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> texts;
        for (const auto& [level, text] : _lines) {
            // Without a level every line passes; with one, only exact matches do, so asking for
            // warnings leaves out errors.
            if (!only || level == only) texts.push_back(text);
        }
        return texts;
    }

    void Clear() {
        const std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

CapturedLog::CapturedLog() : _recorder(std::make_shared<Recorder>()), _channel("test", _recorder) {
    // Holds a share of the recorder and not `this`, so the handler does not depend on the members
    // of the `CapturedLog`.
    _redirection = EngineLog::Redirect([recorder = _recorder](EngineLogType type, std::string_view text) {
        switch (type) {
            case EngineLogType::Log: return recorder->Record(LogLevel::Info, text);
            case EngineLogType::Warning: return recorder->Record(LogLevel::Warning, text);
            // Exceptions are recorded as errors, so `Errors` returns both.
            case EngineLogType::Exception:
            case EngineLogType::Error: return recorder->Record(LogLevel::Error, text);
        }
    });
}

std::vector<std::string> CapturedLog::Lines() const {
    return _recorder->Lines(std::nullopt);
}

std::vector<std::string> CapturedLog::Warnings() const {
    return _recorder->Lines(LogLevel::Warning);
}

std::vector<std::string> CapturedLog::Errors() const {
    return _recorder->Lines(LogLevel::Error);
}

bool CapturedLog::Contains(std::string_view text) const {
    // Searches each line by itself, so a text that runs across two lines is not found.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void CapturedLog::Clear() {
    _recorder->Clear();
}

} // namespace Vantor
