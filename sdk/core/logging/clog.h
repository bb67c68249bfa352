// The game client's log: one level for the whole process. A message starts with its component's tag, as in
// "[SHOP] Opened". With arguments, the message is a `Format` pattern that is only applied if the line is written.
#pragma once

#include <span>
#include <string_view>

#include "sdk/core/text/format.h"

namespace Vantor {

enum class CLogLevel { None = 0, OnlyErrors = 1, ErrorsAndWarnings = 2, All = 3 };

class CLog {
public:
    static CLogLevel Level();
    static void SetLevel(CLogLevel level);

    template <class... Args>
    static void Error(std::string_view message, const Args&... args) {
        Write(CLogLevel::OnlyErrors, message, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Warning(std::string_view message, const Args&... args) {
        Write(CLogLevel::ErrorsAndWarnings, message, {FormatArgument(args)...});
    }

    template <class... Args>
    static void Log(std::string_view message, const Args&... args) {
        Write(CLogLevel::All, message, {FormatArgument(args)...});
    }

    // Remarks for content authors, which a player's build does not write.
    static void ErrorOnlyInEditor(std::string_view) {}
    static void WarningOnlyInEditor(std::string_view) {}
    static void LogOnlyInEditor(std::string_view) {}

private:
    static void Write(CLogLevel needed, std::string_view message, std::initializer_list<FormatArgument> args);
};

} // namespace Vantor
