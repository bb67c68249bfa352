// The desktop's app-analytics service, which sends nothing anywhere: it logs and keeps what it is given, finds its
// dependencies as a developer or a test tells it, and hands a made-up push token to the first handler.
#pragma once

#include "engine/platform/app_analytics.h"
#include "engine/platform/later.h"
#include "sdk/core/events/event.h"

namespace Engine::AppAnalytics {

class DesktopAppAnalyticsService final : public IAppAnalyticsService {
public:
    struct LoggedEvent {
        std::string Name;
        std::vector<Parameter> Parameters;
    };

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(int32_t minutes) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetCrashReporterUserId(const std::string& id) override;
    void SetCrashReporterCustomKey(const std::string& key, const std::string& value) override;
    Vantor::Subscription OnMessagingTokenReceived(
        std::function<void(const std::optional<std::string>&)> handler) override;

    /// What the next checks of the dependencies find; after it, they are available.
    void TellNextCheck(DependencyStatus status) { _checks.push_back(status); }

    bool CollectionEnabled() const { return _collectionEnabled; }
    const std::string& UserId() const { return _userId; }
    const std::vector<LoggedEvent>& LoggedEvents() const { return _events; }
    const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return _properties; }
    const std::vector<std::pair<std::string, std::string>>& CustomKeys() const { return _customKeys; }
    bool HasTokenHandlers() const { return _tokens.HasListeners(); }

private:
    std::vector<DependencyStatus> _checks;
    bool _collectionEnabled = false;
    std::string _userId;
    std::vector<LoggedEvent> _events;
    std::vector<std::pair<std::string, std::string>> _properties;
    std::vector<std::pair<std::string, std::string>> _customKeys;
    Vantor::Event<const std::optional<std::string>&> _tokens;
    LaterFrames _later;
};

} // namespace Engine::AppAnalytics
