// The outside app-analytics service, with its crash reporter and its push messages. It checks what it depends on
// before it is used; its answers come on the main thread, on a later frame than the call.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/core/events/subscription.h"

namespace Engine::AppAnalytics {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
std::string ToString(DependencyStatus status);

struct Parameter {
    std::string Name;
    /// An absent text is a text parameter without a text.
    std::variant<std::optional<std::string>, int64_t, double> Value;

    std::string ToString() const;
};

class IAppAnalyticsService {
public:
    virtual ~IAppAnalyticsService() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(int32_t minutes) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

    virtual void SetCrashReporterUserId(const std::string& id) = 0;
    virtual void SetCrashReporterCustomKey(const std::string& key, const std::string& value) = 0;

    /// The handler hears each new token of the push messages; an absent one is a report without data.
    virtual Vantor::Subscription OnMessagingTokenReceived(
        std::function<void(const std::optional<std::string>&)> handler) = 0;
};

/// The platform's service, one for the application. The desktop has only `DesktopAppAnalyticsService`.
IAppAnalyticsService& Service();

} // namespace Engine::AppAnalytics
