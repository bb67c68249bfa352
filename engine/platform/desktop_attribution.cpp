/*
 * Answers the listener only with conversions that were told beforehand, and never before Start.
 * TellConversion and TellConversionFailure append to _told, and Deliver moves that list into
 * _later, whose steps call the listener afterwards. Each step reads _listener when it runs, so the
 * listener may change or go while an answer waits.
 */
#include "engine/platform/desktop_attribution.h"

#include "engine/app/service.h"
#include "sdk/core/logging/clog.h"

namespace Engine::Attribution {

using Vantor::CLog;

IAttributionService& Service() {
    return Engine::Service<DesktopAttributionService>();
}

void DesktopAttributionService::Initialize(const std::string& developmentKey, const std::string& appId,
                                           IConversionListener* listener) {
    // The key is the maker's; it is not written down.
    CLog::Log("[Attribution] Initialized for {0} with a key of {1} characters", appId, developmentKey.size());
    _initialized = true;
    _listener = listener;
}

void DesktopAttributionService::Start() {
    CLog::Log("[Attribution] Started");
    _started = true;
    Deliver();
}

void DesktopAttributionService::SetCustomerUserId(const std::string& id) {
    CLog::Log("[Attribution] Customer user id {0}", id);
    _customerUserId = id;
}

void DesktopAttributionService::SendEvent(const std::string& name, const EventValues& values) {
    std::string shown;
    for (const auto& [key, value] : values) shown += (shown.empty() ? "" : ", ") + key + "=" + value;
    CLog::Log("[Attribution] Event {0} [{1}]", name, shown);
    _sent.push_back({name, values});
}

void DesktopAttributionService::Forget(IConversionListener* listener) {
    // Only the listener that is registered clears the slot, so a late call from an earlier one
    // leaves its successor in place.
    if (_listener == listener) _listener = nullptr;
}

void DesktopAttributionService::TellConversion(std::string conversionData) {
    // The empty optional marks a failure, so empty conversion data still counts as a success.
    _told.emplace_back(std::move(conversionData), std::string());
    if (_started) Deliver();
}

void DesktopAttributionService::TellConversionFailure(std::string error) {
    _told.emplace_back(std::nullopt, std::move(error));
    if (_started) Deliver();
}

void DesktopAttributionService::Reset() {
    _later.Clear();
    _listener = nullptr;
    _initialized = _started = false;
    _customerUserId.clear();
    _sent.clear();
    _told.clear();
}

void DesktopAttributionService::Deliver() {
    // The exchange empties _told first, so a second Start does not repeat results already handed
    // on.
    for (auto& [data, error] : std::exchange(_told, {})) {
        _later.Add([this, data = std::move(data), error = std::move(error)] {
            if (!_listener) return;
            if (data) {
                _listener->OnConversionDataSuccess(*data);
            } else {
                _listener->OnConversionDataFail(error);
            }
        });
    }
}

} // namespace Engine::Attribution
