// The channels of the SDK, all on one list of handlers, and the handler that writes them to the engine log.
#pragma once

#include <map>

#include "sdk/core/logging/log_channel.h"

namespace Vantor {

class VantorLogs {
    // Declared first: the channels are made from it.
    std::shared_ptr<LogHandlerList> _handlers = std::make_shared<LogHandlerList>();

public:
    const LogChannel Message = CreateChannel("message");
    const LogChannel Vantor = CreateChannel("vantor");
    const LogChannel Network = CreateChannel("network");
    const LogChannel IAPFakeStore = CreateChannel("iapFakeStore");
    const LogChannel Config = CreateChannel("config");

    LogChannel CreateChannel(std::string name) const { return {std::move(name), _handlers}; }

    // These apply to every channel at once, whenever it was made.
    void AddHandler(std::shared_ptr<ILogHandler> handler) { _handlers->Add(std::move(handler)); }
    void RemoveHandler(const ILogHandler& handler) { _handlers->Remove(handler); }
    void ClearHandlers() { _handlers->Clear(); }
};

class EngineLogger final : public ILogHandler {
public:
    /// The lowest level that is written, by channel name.
    using LevelOverrides = std::map<std::string, LogLevel>;

    explicit EngineLogger(LogLevel defaultLevel, LevelOverrides logLevelOverrides = {});

    void OnLogEvent(const LogChannel& channel, LogLevel level, std::string_view format, LogArguments args) override;
    bool IsEnabled(const LogChannel& channel, LogLevel level) const override;

private:
    const LogLevel _defaultLevel;
    const LevelOverrides _logLevelOverrides;
};

} // namespace Vantor
