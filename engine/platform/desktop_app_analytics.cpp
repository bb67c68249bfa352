/*
 * Stands in for the analytics service by logging most calls and recording ids, properties, events
 * and keys in memory. Answers to callers are queued in `_later` rather than given inside the call.
 */
#include "engine/platform/desktop_app_analytics.h"

#include "engine/app/service.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Engine::AppAnalytics {

using Vantor::CLog;

IAppAnalyticsService& Service() {
    // The qualification is needed: inside this namespace, plain `Service` names this very
    // function.
    return Engine::Service<DesktopAppAnalyticsService>();
}

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::string Parameter::ToString() const {
    // The number 3 under the name "level" gives "level=3"; an absent text gives "level=", the same
    // as an empty one.
    return Name + "=" +
           std::visit(
               []<class Held>(const Held& held) -> std::string {
                   if constexpr (std::is_same_v<Held, std::optional<std::string>>) {
                       return held.value_or("");
                   } else {
                       return Vantor::Format("{0}", held);
                   }
               },
               Value);
}

void DesktopAppAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = DependencyStatus::Available;
    // Results queued in `_checks` are used up one per call, from the front; once none is left, the
    // answer is `Available`.
    if (!_checks.empty()) {
        status = _checks.front();
        _checks.erase(_checks.begin());
    }
    // The status is captured by value, so checks made before this one is answered do not alter it.
    _later.Add([status, done = std::move(done)] { done(status); });
}

void DesktopAppAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
}

void DesktopAppAnalyticsService::SetSessionTimeout(int32_t minutes) {
    CLog::Log("[AppAnalytics] Session timeout {0} minutes", minutes);
}

void DesktopAppAnalyticsService::SetUserId(const std::string& id) {
    CLog::Log("[AppAnalytics] User id {0}", id);
    _userId = id;
}

void DesktopAppAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    CLog::Log("[AppAnalytics] User property {0}={1}", name, value);
    // Appended, not replaced: setting a name twice keeps both entries, in order.
    _properties.emplace_back(name, value);
}

void DesktopAppAnalyticsService::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::string shown;
    // A shown parameter has at least its "=", so `shown` is empty only before the first one. Two
    // parameters read "a=1, b=2", and none leaves the brackets empty.
    for (const Parameter& parameter : parameters) shown += (shown.empty() ? "" : ", ") + parameter.ToString();
    CLog::Log("[AppAnalytics] Event {0} [{1}]", name, shown);
    // Keeps the parameters with their types, which the logged text loses.
    _events.push_back({name, parameters});
}

void DesktopAppAnalyticsService::SetCrashReporterUserId(const std::string& id) {
    CLog::Log("[CrashReporter] User id {0}", id);
}

void DesktopAppAnalyticsService::SetCrashReporterCustomKey(const std::string& key, const std::string& value) {
    CLog::Log("[CrashReporter] {0}={1}", key, value);
    _customKeys.emplace_back(key, value);
}

Vantor::Subscription DesktopAppAnalyticsService::OnMessagingTokenReceived(
    std::function<void(const std::optional<std::string>&)> handler) {
    // Subscribed before the token is queued, so the handler is in place when it comes. The caller
    // gets the subscription back first and hears the token afterwards.
    Vantor::Subscription subscription = _tokens.Subscribe(std::move(handler));
    // A phone's service hands out the device's token soon after the first handler comes.
    _later.Add([this] { _tokens.Invoke(std::optional<std::string>("desktop-messaging-token")); });
    return subscription;
}

} // namespace Engine::AppAnalytics
