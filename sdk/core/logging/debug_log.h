// Logging for SDK code that has no channel at hand, and the SDK's failed assertion.
#pragma once

#include "sdk/core/exceptions.h"
#include "sdk/core/logging/log_channel.h"

namespace Vantor {

/// Unfiltered, and always an ordinary line of the engine log: the level only shows in the text.
class DebugLog {
public:
    template <class... Args>
    static void Log(LogLevel level, std::string_view format, const Args&... args) {
        Write(level, format, {FormatArgument(args)...});
    }

    static void Verbose(std::string_view format, const auto&... args) { Log(LogLevel::Verbose, format, args...); }
    static void Debug(std::string_view format, const auto&... args) { Log(LogLevel::Debug, format, args...); }
    static void Info(std::string_view format, const auto&... args) { Log(LogLevel::Info, format, args...); }
    static void Warning(std::string_view format, const auto&... args) { Log(LogLevel::Warning, format, args...); }
    static void Error(std::string_view format, const auto&... args) { Log(LogLevel::Error, format, args...); }

private:
    static void Write(LogLevel level, std::string_view format, std::initializer_list<FormatArgument> args);
};

class VantAssertException : public Exception {
public:
    VantAssertException(std::string_view format, std::initializer_list<FormatArgument> args);
    VANT_EXCEPTION_NAME(VantAssertException)

    std::string Format;
    std::vector<std::string> Args;
};

namespace VantDebug {

template <class... Args>
[[noreturn]] void AssertFail(std::string_view format, const Args&... args) {
    throw VantAssertException(format, {FormatArgument(args)...});
}

} // namespace VantDebug
} // namespace Vantor
