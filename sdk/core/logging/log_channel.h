// The SDK's log: named channels that hand a message template and its arguments to a list of handlers. Arguments are
// only borrowed, and turned into text by a handler that keeps the line, so a line that is filtered out costs nothing.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/enum.h"
#include "sdk/core/logging/log_template_formatter.h"

namespace Vantor {

VANT_ENUM(LogLevel, Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4);

class LogChannel;

class ILogHandler {
public:
    virtual ~ILogHandler() = default;

    /// Is given every event, and decides for itself what to keep.
    virtual void OnLogEvent(const LogChannel& channel, LogLevel level, std::string_view format, LogArguments args) = 0;

    /// Whether such an event would be kept, for those who would have to do work to pass it on.
    virtual bool IsEnabled(const LogChannel& channel, LogLevel level) const { return true; }
};

/// The handlers of one or more channels. May be changed while other threads log.
class LogHandlerList {
public:
    using Handlers = std::vector<std::shared_ptr<ILogHandler>>;

    explicit LogHandlerList(Handlers handlers = {});

    void Add(std::shared_ptr<ILogHandler> handler);
    void Remove(const ILogHandler& handler);
    void Clear();
    std::shared_ptr<const Handlers> Snapshot() const;

private:
    mutable std::mutex _mutex;
    std::shared_ptr<const Handlers> _handlers;
};

/// A handle: copies share their handlers and keep them alive.
class LogChannel {
public:
    LogChannel(std::string name, std::shared_ptr<LogHandlerList> handlers);
    LogChannel(std::string name, std::shared_ptr<ILogHandler> onlyHandler);

    /// A new channel without handlers.
    static LogChannel Empty();

    const std::string& Name() const { return _name; }
    LogHandlerList& Handlers() const { return *_handlers; }

    /// For a line whose arguments are themselves costly to compute.
    bool IsEnabled(LogLevel level) const;

    void Write(LogLevel level, std::string_view format, LogArguments args) const;

    template <class... Args>
    void Log(LogLevel level, std::string_view format, const Args&... args) const {
        Write(level, format, std::initializer_list<FormatArgument>{FormatArgument(args)...});
    }

    void Verbose(std::string_view format, const auto&... args) const { Log(LogLevel::Verbose, format, args...); }
    void Debug(std::string_view format, const auto&... args) const { Log(LogLevel::Debug, format, args...); }
    void Info(std::string_view format, const auto&... args) const { Log(LogLevel::Info, format, args...); }
    void Warning(std::string_view format, const auto&... args) const { Log(LogLevel::Warning, format, args...); }
    void Error(std::string_view format, const auto&... args) const { Log(LogLevel::Error, format, args...); }

private:
    std::string _name;
    std::shared_ptr<LogHandlerList> _handlers;
};

} // namespace Vantor
