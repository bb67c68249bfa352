#include "sdk/core/logging/engine_log.h"

#include <cstdio>
#include <string>

namespace Vantor::EngineLog {
namespace {

struct State {
    std::mutex Mutex;
    std::vector<std::shared_ptr<const Writer>> Redirections;
    Event<EngineLogType, std::string_view> MessageLogged;
};

State& TheLog() {
    // Never destroyed: destructors of other statics may still log.
    static auto& state = *new State;
    return state;
}

std::shared_ptr<const Writer> CurrentRedirection() {
    const std::lock_guard lock(TheLog().Mutex);
    return TheLog().Redirections.empty() ? nullptr : TheLog().Redirections.back();
}

void WriteToTerminal(EngineLogType type, std::string_view text) {
    std::string line = type == EngineLogType::Log ? "" : type == EngineLogType::Warning ? "warning: " : "error: ";
    line += text;
    // A terminal has no use for the console's markup.
    for (const std::string_view marker : {"<b>", "</b>"}) {
        if (const size_t at = line.find(marker); at != std::string::npos) line.erase(at, marker.size());
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(EngineLogType type, std::string_view text) {
    if (const auto writer = CurrentRedirection()) {
        (*writer)(type, text);
    } else {
        WriteToTerminal(type, text);
    }
    MessageLogged().Invoke(type, text);
}

Subscription Redirect(Writer writer) {
    auto redirection = std::make_shared<const Writer>(std::move(writer));
    const std::lock_guard lock(TheLog().Mutex);
    TheLog().Redirections.push_back(redirection);
    return Subscription([redirection] {
        const std::lock_guard lock(TheLog().Mutex);
        std::erase(TheLog().Redirections, redirection);
    });
}

Event<EngineLogType, std::string_view>& MessageLogged() {
    return TheLog().MessageLogged;
}

} // namespace Vantor::EngineLog
