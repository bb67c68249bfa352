/*
 * Events wait in two queues until a frame update passes them on: those marked to skip the id
 * validation go out at the next update, the others only once the service has been given the
 * player's association identifier. A routine begun at start waits for the player, hands that
 * identifier over and then opens the second queue. In the other direction the service calls back
 * into this object as its listener. A readable report of a first launch becomes user properties on
 * the collector, and a failure becomes an error event there.
 */
#include "client/analytics/sinks/attribution_sink.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/deployment/deployment_config.h"
#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;
using Vantor::CLog;
using Vantor::Format;
using Json = nlohmann::json;

namespace {

constexpr const char* ErrorTitle = "APPSFLYER_ERROR";

/// What the service found out about the install; members that its text lacks stay absent.
struct ConversionData {
    std::optional<std::string> AfStatus;
    bool IsFirstLaunch = false;
    std::optional<std::string> InstallTime;
    std::optional<std::string> CostCentsUsd;
    std::optional<std::string> MediaSource;
    std::optional<std::string> Campaign;
    std::optional<std::string> AdId;

    /// Nothing for a text that is not a JSON object.
    static std::optional<ConversionData> Read(const std::string& text) {
        // The false turns exceptions off: a broken text gives a discarded value, which is not an
        // object either, so the one test below covers both cases.
        const Json json = Json::parse(text, nullptr, false);
        if (!json.is_object()) return std::nullopt;

        // A JSON null counts as absent. A value that is not a string is kept as its JSON text, so
        // a cost of 120 becomes "120" and can still be parsed as a number later.
        const auto member = [&json](const char* key) -> std::optional<std::string> {
            const auto found = json.find(key);
            if (found == json.end() || found->is_null()) return std::nullopt;
            return found->is_string() ? found->get<std::string>() : found->dump();
        };
        const auto firstLaunch = json.find("is_first_launch");
        ConversionData data{.AfStatus = member("af_status"),
                            .InstallTime = member("install_time"),
                            .CostCentsUsd = member("cost_cents_USD"),
                            .MediaSource = member("media_source"),
                            .Campaign = member("campaign"),
                            .AdId = member("ad_id")};
        // The flag may come as a boolean or as a text. Only true, "true" and "True" count as a
        // first launch; a null, a 1 or a missing member leaves it false.
        if (firstLaunch != json.end()) {
            data.IsFirstLaunch = firstLaunch->is_boolean()
                                     ? firstLaunch->get<bool>()
                                     : member("is_first_launch") == "true" || member("is_first_launch") == "True";
        }
        return data;
    }
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes beyond ASCII have where char is signed.
std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // Once one character that is not blank is found, the search from the end finds one too, so it
    // needs no check. For " Non-organic\n" the first is 1 and the last 11, which gives 11
    // characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole text has to be a number that fits 64 bits. "120" and "+120" give 120, while "", "12.5"
// and "120 " give nothing. The plus is skipped by hand because std::from_chars does not accept
// one.
std::optional<int64_t> ParseLong(const std::string& text) {
    int64_t value = 0;
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
    return value;
}

// Divides as double so that parts of a minute survive: 90000 ms are 1.5 minutes.
std::string MinutesSinceAccountCreation(const CommonAnalyticsEventData& event) {
    return Format("{0}", static_cast<double>(event.TimeSinceAccountCreation.Milliseconds) / 60000.0);
}

} // namespace

// Only stores a copy; the sending happens in Update. Order is kept within each queue but not
// between the two.
void AppsFlyerSink::EnqueueEvent(const CommonAnalyticsEventData& event) {
    (event.SkipIdValidationQueue ? _writeThroughEvents : _queuedEvents).push_back(event);
}

void AppsFlyerSink::Start() {
    Attribution::IAttributionService& service = Attribution::Service();
    const std::string& appId = CheckDeviceVersion::IsAndroidDevice ? _androidIdentifier : _iOSIdentifier;
    // Without an identifier for the platform the service is not initialized and does not get this
    // object as its listener, but it is still started and the player is still awaited.
    if (!appId.empty()) service.Initialize(_developmentKey, appId, this);
    service.Start();
    StartRoutine(IdentifyPlayer());
}

// The service was given a plain pointer to this object at start, so it has to drop it before the
// object is gone.
void AppsFlyerSink::OnDestroy() {
    Attribution::Service().Forget(this);
}

Routine AppsFlyerSink::IdentifyPlayer() {
    co_await VantorUtilities::AwaitPlayer();
    try {
        Attribution::Service().SetCustomerUserId(
            VantorClient::PlayerModel()->PlayerIdentity->GetAssociationIdentifier());
        // Set only after the identifier was accepted, since it releases the queued events. If the
        // call above throws, the flag stays false: the error is reported, and only write-through
        // events go on being sent.
        _fullyInitialized = true;
    } catch (const std::exception& failure) {
        GenericAnalyticsExtensions::ErrorOccurred(Analytics(), ErrorTitle,
                                                  Format("Failed initialization [error={0}]", failure.what()));
    }
}

void AppsFlyerSink::Update() {
    // The event is removed after the call, because SendEvent works on a reference to the front
    // element. New events may be appended meanwhile, as a deque keeps references valid on
    // push_back.
    while (!_writeThroughEvents.empty()) {
        SendEvent(_writeThroughEvents.front());
        _writeThroughEvents.pop_front();
    }
    while (_fullyInitialized && !_queuedEvents.empty()) {
        SendEvent(_queuedEvents.front());
        _queuedEvents.pop_front();
    }
}

// Translates the few types the service is told of; an event of another type is dropped here
// without a trace. A missing event name is sent as an empty id.
void AppsFlyerSink::SendEvent(const CommonAnalyticsEventData& event) {
    Attribution::IAttributionService& service = Attribution::Service();
    const std::string id = event.EventName.value_or("");
    switch (event.EventType) {
        case AnalyticsEventType::TutorialStepCompleted: return service.SendEvent("Tutorial", {{"id", id}});
        case AnalyticsEventType::MergeGoalCompleted: return service.SendEvent("MergeGoal", {{"id", id}});
        case AnalyticsEventType::StoryStepCompleted: return service.SendEvent("Story", {{"id", id}});
        case AnalyticsEventType::PlayerLeveledUp: {
            const Attribution::EventValues values = {
                {"minutes_since_account_creation", MinutesSinceAccountCreation(event)}};
            service.SendEvent("PlayerLevelUp", values);
            // Compares for equality, so at most one milestone follows the general event: level 5
            // sends PlayerLevelUp and PlayerReachedLevel5, level 7 only PlayerLevelUp.
            for (const int32_t milestone : {10, 5, 3}) {
                if (event.PlayerLevel == milestone)
                    service.SendEvent(Format("PlayerReachedLevel{0}", milestone), values);
            }
            return;
        }
        // AppsFlyer reads the revenue from parameters with exactly these names, so their spelling
        // must stay.
        case AnalyticsEventType::RevenueEvent:
            return service.SendEvent("af_revenue", {{"af_revenue", event.CurrencyCost.Amount},
                                                    {"af_currency", event.CurrencyCost.CurrencyCode}});
        default: return;
    }
}

void AppsFlyerSink::OnConversionDataSuccess(const std::string& conversionData) {
    CLog::Log("[AppsFlyer] Received conversion [data={0}]", conversionData);
    const std::optional<ConversionData> data = ConversionData::Read(conversionData);
    // The service's text has been seen to be other than it should; the install is then left unattributed.
    if (!data) {
        CLog::Warning("[AppsFlyer] Conversion data is not readable, no acquisition is set");
        return;
    }
    // Later launches leave the acquisition properties as the first one set them.
    if (!data->IsFirstLaunch) return;

    IAnalyticsCollector& analytics = Analytics();
    // Sent before the status is checked, so the install time is recorded even when the acquisition
    // stays unset. A missing time is sent as an empty text.
    analytics.UpdateProperties({{"af_install_time", data->InstallTime.value_or("")}});
    if (!data->AfStatus) {
        CLog::Warning("[AppsFlyer] Conversion data of a first launch has no status, no acquisition is set");
        return;
    }
    // The status is compared loosely: " Non-organic" contains "non" after lowering, "Organic" does
    // not. Any status without "non" takes the organic branch.
    if (Lowered(Trimmed(*data->AfStatus)).find("non") != std::string::npos) {
        analytics.UpdateProperties({{"acquisition_channel", data->MediaSource.value_or("")},
                                    {"acquisition_campaign", data->Campaign.value_or("")},
                                    {"acquisition_ad_id", data->AdId.value_or("")}});
        // Unlike the three texts above, which become empty when absent, the cost is left out
        // entirely unless it is a whole number.
        if (const std::optional<int64_t> cost = ParseLong(data->CostCentsUsd.value_or(""))) {
            analytics.UpdateProperties({{"acquisition_cost", std::to_string(*cost)}});
        }
    } else {
        analytics.UpdateProperties({{"acquisition_channel", "Organic"}, {"acquisition_cost", "0"}});
    }
}

void AppsFlyerSink::OnConversionDataFail(const std::string& error) {
    CLog::Log("[AppsFlyer] Conversion data retrieval failed [error={0}]", error);
    GenericAnalyticsExtensions::ErrorOccurred(Analytics(), ErrorTitle, error);
}

void AppsFlyerSink::OnAppOpenAttribution(const std::string& attributionData) {
    CLog::Log("[AppsFlyer] Received attribution [data={0}]", attributionData);
}

void AppsFlyerSink::OnAppOpenAttributionFailure(const std::string& error) {
    CLog::Log("[AppsFlyer] Failed to receive attribution data [error={0}]", error);
    GenericAnalyticsExtensions::ErrorOccurred(Analytics(), ErrorTitle, error);
}

} // namespace Client
