/*
 * Turns analytics events and user properties into base64 stream records, and keeps on the device
 * what a later run needs. An event goes through Map, which picks its name and parameters, then
 * CreatePayload, which adds the association id and turns values into text, and last Wrap, which
 * builds the outer JSON. The encoder holds a reference to Metadata, so what Follow takes from the
 * player shows in the records made afterwards, and the Metadata must outlive the encoder. Outbox
 * stores records between runs, while EnvelopeJson and StreamReply handle the request and its
 * answer.
 */
#include "client/analytics/sinks/api_gateway_records.h"

#include <QUuid>
#include <charconv>
#include <nlohmann/json.hpp>

#include "client/app/deployment/deployment_config.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "logic/config/game_feature_id.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_identity.h"
#include "logic/player/player_model.h"
#include "sdk/core/files/file_system.h"
#include "sdk/core/logging/clog.h"
#include "sdk/core/text/byte_text.h"
#include "sdk/core/text/format.h"

namespace Client::ApiGateway {

using namespace GameLogic;
using Vantor::CLog;
using Vantor::FileSystem;
using Vantor::Format;
using Vantor::VantTime;
using Json = nlohmann::ordered_json;

namespace {

// The whole text must be a decimal number that fits 64 bits: "42" gives 42, while "", "-1", "42x"
// and 18446744073709551616 give nothing.
std::optional<uint64_t> ParseUnsigned(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// An absent text keeps its parameter, with an empty value that ToPayload later writes as "null".
AnalyticsValue Text(const std::optional<std::string>& text) {
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

/// The record's own parameters, which an absent map leaves empty.
AnalyticsParameters Own(const CommonAnalyticsEventData& event) {
    return event.Parameters;
}

// Appends without looking for the name, so an event that already carries "id" gets it twice, and
// ToPayload then throws.
AnalyticsParameters With(AnalyticsParameters parameters, std::string name, AnalyticsValue value) {
    parameters.emplace_back(std::move(name), std::move(value));
    return parameters;
}

/// "placement" is the record's own when it is a text, and "Unknown" when the record has none.
AnalyticsValue Placement(const CommonAnalyticsEventData& event) {
    const auto found =
        std::ranges::find(event.Parameters, std::string("placement"), &AnalyticsParameters::value_type::first);
    if (found == event.Parameters.end()) return std::string("Unknown");
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    // A placement of another type goes out as "null", which keeps it distinct from a missing one.
    return {};
}

// What an event becomes on the wire before the shared ids are added. `NeedsPlayer` makes
// CreatePayload drop the event while the metadata has not yet been filled from a player.
struct Mapped {
    std::optional<std::string> EventName;
    AnalyticsParameters Parameters;
    bool NeedsPlayer = true;
};

// Chooses which event types leave the device and under which name. A new type is not sent until it
// has a case here, since the default gives nothing and ToEvent then makes no record.
std::optional<Mapped> Map(const CommonAnalyticsEventData& event) {
    using enum AnalyticsEventType;
    switch (event.EventType) {
        case PurchaseEvent:
            return Mapped{"iap_purchased",
                          {{"item_name", Text(event.ItemName)},
                           {"iap_platform_id", Text(event.IapPlatformId)},
                           {"index_of_purchase", event.PurchaseIndex},
                           {"transaction_id", Text(event.TransactionId)},
                           {"purchase_error", Text(event.PossibleError)},
                           {"placement", Placement(event)}}};
        case RevenueEvent:
            return Mapped{"af_revenue",
                          {{"item", Text(event.ItemName)},
                           {"transaction_id", Text(event.TransactionId)},
                           {"currency", event.CurrencyCost.CurrencyCode},
                           {"amount", event.CurrencyCost.Amount}}};
        // For errors the event's name travels as "error_type", because the record's own name is
        // fixed.
        case ErrorEvent:
            return Mapped{"error_event",
                          {{"item_name", Text(event.ItemName)},
                           {"error_type", Text(event.EventName)},
                           {"additional_error", Text(event.PossibleError)}}};
        case DialogueSkip: return Mapped{"dialogue_skip", {{"item_name", Text(event.ItemName)}}};
        case DialogueView: return Mapped{"dialogue_view", With(Own(event), "id", Text(event.EventName))};
        case StoryStepCompleted: return Mapped{"story", {{"id", Text(event.EventName)}}};
        // Its parameters, the local time among them, stay on the device.
        case DailyTaskUIOpened: return Mapped{"daily_task_ui_opened", {}};
        case AudioChanged: return Mapped{"audio_changed", With(Own(event), "id", Text(event.EventName))};
        case SurveyReady: return Mapped{"survey_ready", Own(event)};
        // Both survey steps share one name, so a reader can tell them apart only by the event's
        // own parameters.
        case SurveyStarted:
        case SurveySubmitted: return Mapped{"survey_action", Own(event)};
        case SurveyError: return Mapped{"survey_error", Own(event)};
        case WebviewError: return Mapped{"webview_error", Own(event)};
        // These keep the name that the event brings, so a change of name where the event is built
        // also changes it on the wire.
        case MergeBoardTransition:
        case WebViewMailOpened:
        case MailImpression:
        case MailOpened:
        case SlideChanged: return Mapped{event.EventName, Own(event)};
        // A failed connection is worth knowing of before there is a player.
        case ConnectionFailed: return Mapped{event.EventName, Own(event), false};
        default: return std::nullopt;
    }
}

// Writes compact JSON on one line. Bytes that are not valid UTF-8 become the replacement
// character; with the library's default handler they would throw, and one bad text would cost the
// whole output.
std::string Dumped(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Puts the payload in the outer event and encodes it. The session id is written as text, since
// many JSON readers hold numbers as doubles, which are exact only up to 2^53.
StreamRecord Wrap(const Metadata& metadata, const std::string& uniqueId, VantTime time, Json payload) {
    const Json event = {{"timestamp", time.ToString()},
                        {"unique_id", uniqueId},
                        {"payload", std::move(payload)},
                        {"source", PayloadSource},
                        {"session_id", std::to_string(metadata.SessionId)},
                        {"environment", DeploymentConfig::Selected().Id}};
    const std::string json = Dumped(event);
    const std::span bytes(reinterpret_cast<const uint8_t*>(json.data()), json.size());
    // With association id "abc" and unique id "1700000000000_42" the key is
    // "abc_1700000000000_42", so records of one player still have different keys.
    return {.PartitionKey = metadata.AssociationId + "_" + uniqueId, .Data = Vantor::ToBase64String(bytes)};
}

} // namespace

std::string TemporaryAssociationId() {
    return "temp" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLower().toStdString();
}

// On a first run the defaults apply: no player seen, sending allowed, a temporary association id
// and session 0. Stored values bring back the view of the last player that was followed.
Metadata Metadata::Load() {
    using namespace Engine;
    Metadata loaded;
    loaded.InitializedFromPlayer = Preferences::GetInt(InitializedKey, 0) == 1;
    loaded.SendingAllowed = Preferences::GetInt(EnabledKey, 1) == 1;
    loaded.AssociationId = Preferences::GetString(AssocKey);
    // The new id is not written back here; it reaches the preferences only through Save.
    if (loaded.AssociationId.empty()) loaded.AssociationId = TemporaryAssociationId();
    // A missing or unreadable session counts as 0 and does not stop the load.
    loaded.SessionId = ParseUnsigned(Preferences::GetString(SessionKey)).value_or(0);
    return loaded;
}

void Metadata::Save() const {
    using namespace Engine;
    Preferences::SetInt(InitializedKey, InitializedFromPlayer ? 1 : 0);
    Preferences::SetInt(EnabledKey, SendingAllowed ? 1 : 0);
    Preferences::SetString(AssocKey, AssociationId);
    // Stored as decimal text, the form that ParseUnsigned reads back in Load.
    Preferences::SetString(SessionKey, std::to_string(SessionId));
}

void Metadata::Follow(const PlayerModel& player) {
    // Taken before the early return, so that user properties carry the player's latest time even
    // when nothing else changed. Save does not store the time.
    CurrentTime = player.CurrentTime();
    const bool allowed = PlayerExtensions::FeatureEnabled(player, GameFeatureId::AnalyticsApiGateway);
    const std::string& association = player.PlayerIdentity->GetAssociationIdentifier();
    const uint64_t session = player.SessionToken.Value;
    // Spares the preferences a write when the gate and both ids are as before, which makes
    // frequent calls cheap.
    if (allowed == SendingAllowed && association == AssociationId && session == SessionId) return;

    InitializedFromPlayer = true;
    SendingAllowed = allowed;
    AssociationId = association;
    SessionId = session;
    Save();
}

Destination Destination::Selected() {
    const DeploymentSpec& spec = DeploymentConfig::Selected();
    const AnalyticsSettings& settings = spec.Analytics;
    // The fields are filled by position, so this order must match the struct's; swapped texts
    // would still compile.
    return {settings.AwsApiKey, settings.AwsApiGwEndpoint, settings.AwsStreamName, settings.AwsHostname, spec.Id};
}

// The retry count stays out, as it matters only on this side. An empty batch still gives
// `"Records":[]`, because the list starts as an array and not as null.
std::string EnvelopeJson(const std::vector<StreamRecord>& records, const std::string& streamName) {
    Json list = Json::array();
    for (const StreamRecord& record : records) {
        list.push_back({{"PartitionKey", record.PartitionKey}, {"Data", record.Data}});
    }
    return Dumped(Json{{"Records", std::move(list)}, {"StreamName", streamName}});
}

std::optional<StreamReply> StreamReply::Parse(const std::string& body) {
    if (body.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    // Malformed JSON throws here, while comments in the body are skipped. A body that is just
    // `null` counts as no reply, like a blank one.
    const Json json = Json::parse(body, nullptr, true, true);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::invalid_argument("The reply is no object");

    StreamReply reply;
    // A missing or null count leaves 0, which IsCompleteFor takes to mean that no record failed.
    if (const auto count = json.find("FailedRecordCount"); count != json.end() && !count->is_null()) {
        reply.FailedRecordCount = count->get<int32_t>();
    }
    if (const auto records = json.find("Records"); records != json.end() && !records->is_null()) {
        for (const Json& record : *records) {
            const auto code = record.find("ErrorCode");
            // Adds one entry for each record, even without an error, so that entry i answers for
            // record i of the batch. Leaving out the successes would shift the codes onto the
            // wrong records.
            reply.ErrorCodes.push_back(code == record.end() || code->is_null()
                                           ? std::nullopt
                                           : std::optional<std::string>(code->get<std::string>()));
        }
    }
    return reply;
}

std::string Outbox::Path() {
    return Engine::DataFolder() + "/" + FileName;
}

std::vector<StreamRecord> Outbox::Load() {
    FileSystem& files = FileSystem::Current();
    std::deque<StreamRecord> records;
    try {
        // A missing file is the normal case after a run that left nothing, so it gives no warning.
        if (!files.FileExists(Path())) return {};
        const Json json = Json::parse(files.ReadAllText(Path()));
        // One record that lacks a field, or has one of the wrong type, throws and loses the whole
        // file, including the records already read.
        for (const Json& record : json.at("Records")) {
            records.push_back({record.at("PartitionKey").get<std::string>(), record.at("Data").get<std::string>(),
                               record.at("RetryCount").get<int32_t>()});
        }
    } catch (const std::exception& failure) {
        CLog::Warning("[{0}] The records kept from an earlier run cannot be read, and are lost [Exception={1}]", LogTag,
                      failure.what());
        return {};
    }
    Trim(records);
    return {std::make_move_iterator(records.begin()), std::make_move_iterator(records.end())};
}

void Outbox::Save(const std::vector<StreamRecord>& records) {
    // Trimming works on a copy, so the caller's list keeps even the records that do not fit the
    // file.
    std::deque<StreamRecord> kept(records.begin(), records.end());
    Trim(kept);
    Json list = Json::array();
    for (const StreamRecord& record : kept) {
        // Load requires all three fields, so a field renamed here must be renamed there too.
        list.push_back(
            {{"PartitionKey", record.PartitionKey}, {"Data", record.Data}, {"RetryCount", record.RetryCount}});
    }
    const std::string text = Dumped(Json{{"Records", std::move(list)}});
    try {
        FileSystem::Current().ReplaceAtomically(Path(),
                                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& failure) {
        CLog::Warning("[{0}] The records not yet sent cannot be kept for a later run [Exception={1}]", LogTag,
                      failure.what());
    }
}

void Outbox::Delete() {
    try {
        FileSystem::Current().Delete(Path());
    } catch (const std::exception& failure) {
        CLog::Warning("[{0}] The records kept for a later run cannot be deleted [Exception={1}]", LogTag,
                      failure.what());
    }
}

// Counts the bytes of keys and data but not the JSON around them, so the file may be somewhat
// larger than `MaxBytes`. With 1002 small records the two at the front go. A single record above
// 524288 bytes goes as well, which leaves the list empty.
size_t Outbox::Trim(std::deque<StreamRecord>& records) {
    size_t numBytes = 0;
    for (const StreamRecord& record : records) numBytes += record.PartitionKey.size() + record.Data.size();
    size_t numDropped = 0;
    while (!records.empty() && (records.size() > MaxRecords || numBytes > MaxBytes)) {
        // The size must be subtracted before the pop, while the front record still exists.
        numBytes -= records.front().PartitionKey.size() + records.front().Data.size();
        records.pop_front();
        ++numDropped;
    }
    return numDropped;
}

std::optional<StreamRecord> RecordEncoder::ToEvent(const CommonAnalyticsEventData& event) {
    std::optional<Mapped> mapped = Map(event);
    if (!mapped) return std::nullopt;
    // The record bears the time of the event itself, not the metadata's.
    return CreatePayload(mapped->NeedsPlayer, mapped->EventName, event.EventTimestamp, std::move(mapped->Parameters));
}

std::optional<StreamRecord> RecordEncoder::ToUserProperty(const std::string& key,
                                                          const std::optional<std::string>& value) {
    // A player seen in an earlier run is enough, because Load restores this flag.
    if (!_metadata.InitializedFromPlayer) {
        CLog::Log("[AwsApiGwSink] PlayerModel is not available, {0} property cannot be sent and is lost.", key);
        return std::nullopt;
    }
    const VantTime time = _metadata.CurrentTime;
    const std::string uniqueId = GenerateUniqueId(time.MillisecondsSinceEpoch);
    Json payload = {{"association_id", _metadata.AssociationId},
                    {"analytics_event_name", SetPropertyEventName},
                    {"key", key},
                    {"value", value ? Json(*value) : Json()}};
    return Wrap(_metadata, uniqueId, time, std::move(payload));
}

std::optional<StreamRecord> RecordEncoder::CreatePayload(bool requirePlayerAvailability,
                                                         const std::optional<std::string>& eventName, VantTime time,
                                                         AnalyticsParameters parameters) {
    if (requirePlayerAvailability && !_metadata.InitializedFromPlayer) {
        CLog::Log("[AwsApiGwSink] PlayerModel is not available, {0} cannot be sent and is lost.",
                  eventName.value_or(""));
        return std::nullopt;
    }
    const std::string uniqueId = GenerateUniqueId(time.MillisecondsSinceEpoch);
    // Added after the event's own parameters, so an event that already uses one of these two names
    // makes ToPayload throw.
    parameters.emplace_back("association_id", _metadata.AssociationId);
    parameters.emplace_back("analytics_event_name", Text(eventName));

    Json payload = Json::object();
    // Each value enters as a JSON string, so a count of 3 is sent as "3". The names keep the order
    // in which they were added.
    for (const auto& [name, value] : ToPayload(parameters)) payload[name] = value;
    return Wrap(_metadata, uniqueId, time, std::move(payload));
}

// The random number keeps records of the same millisecond apart: 1700000000000 with a draw of 42
// gives "1700000000000_42". The cast makes a time before 1970 a huge positive number instead of
// one with a minus sign.
std::string RecordEncoder::GenerateUniqueId(int64_t milliseconds) {
    return Format("{0}_{1}", static_cast<uint64_t>(milliseconds), _random.NextULong());
}

Vantor::OrderedDictionary<std::string, std::string> RecordEncoder::ToPayload(const AnalyticsParameters& parameters) {
    Vantor::OrderedDictionary<std::string, std::string> payload;
    for (const auto& [name, value] : parameters) {
        // The branches are chosen at compile time for each type that the value can hold, so a type
        // added to it must be one that Format accepts or get its own branch.
        std::string text = std::visit(
            []<class Value>(const Value& held) -> std::string {
                if constexpr (std::is_same_v<Value, std::monostate>) {
                    return "null";
                } else if constexpr (std::is_same_v<Value, std::string>) {
                    return held;
                } else {
                    return Format("{0}", held);
                }
            },
            value);
        payload.Add(name, std::move(text));
    }
    return payload;
}

} // namespace Client::ApiGateway
