#include "sdk/core/logging/log_channel.h"

#include <algorithm>

#include "sdk/core/exceptions.h"

namespace Vantor {

LogHandlerList::LogHandlerList(Handlers handlers) : _handlers(std::make_shared<Handlers>(std::move(handlers))) {}

void LogHandlerList::Add(std::shared_ptr<ILogHandler> handler) {
    const std::lock_guard lock(_mutex);
    auto handlers = std::make_shared<Handlers>(*_handlers);
    handlers->push_back(std::move(handler));
    _handlers = std::move(handlers);
}

void LogHandlerList::Remove(const ILogHandler& handler) {
    const std::lock_guard lock(_mutex);
    auto handlers = std::make_shared<Handlers>(*_handlers);
    std::erase_if(*handlers, [&](const auto& candidate) { return candidate.get() == &handler; });
    _handlers = std::move(handlers);
}

void LogHandlerList::Clear() {
    const std::lock_guard lock(_mutex);
    _handlers = std::make_shared<Handlers>();
}

std::shared_ptr<const LogHandlerList::Handlers> LogHandlerList::Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _handlers;
}

LogChannel::LogChannel(std::string name, std::shared_ptr<LogHandlerList> handlers)
    : _name(std::move(name)), _handlers(std::move(handlers)) {
    if (!_handlers) throw ArgumentNullException("handlers");
}

LogChannel::LogChannel(std::string name, std::shared_ptr<ILogHandler> onlyHandler)
    : LogChannel(std::move(name), std::make_shared<LogHandlerList>(LogHandlerList::Handlers{std::move(onlyHandler)})) {}

LogChannel LogChannel::Empty() {
    return {"null", std::make_shared<LogHandlerList>()};
}

bool LogChannel::IsEnabled(LogLevel level) const {
    const auto handlers = _handlers->Snapshot();
    return std::ranges::any_of(*handlers, [&](const auto& handler) { return handler->IsEnabled(*this, level); });
}

void LogChannel::Write(LogLevel level, std::string_view format, LogArguments args) const {
    const auto handlers = _handlers->Snapshot();
    for (const auto& handler : *handlers) handler->OnLogEvent(*this, level, format, args);
}

} // namespace Vantor
