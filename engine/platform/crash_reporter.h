// Facts that should go with the report of a crash. On a desktop that report is the log, so they are written there.
#pragma once

#include <string_view>

#include "sdk/core/logging/clog.h"

namespace Engine::CrashReporter {

inline void SetCustomKey(std::string_view key, std::string_view value) {
    Vantor::CLog::Log("[CrashReporter] {0}={1}", key, value);
}

} // namespace Engine::CrashReporter
