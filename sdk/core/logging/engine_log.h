// The console log of the process, where every logging front end ends up. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

#include "sdk/core/events/event.h"

namespace Vantor {

/// `Exception` is for one that nobody handled; its line begins with its class's name and a colon.
enum class EngineLogType { Log, Warning, Error, Exception };

namespace EngineLog {

using Writer = std::function<void(EngineLogType type, std::string_view text)>;

void Write(EngineLogType type, std::string_view text);

/// Sends the lines to `writer` instead of the standard error stream until the token ends. Redirections nest.
Subscription Redirect(Writer writer);

/// Raised for every line, on the thread that wrote it.
Event<EngineLogType, std::string_view>& MessageLogged();

} // namespace EngineLog
} // namespace Vantor
