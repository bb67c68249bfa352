#include "client/analytics/sinks/api_gateway_sink.h"

#include "client/app/session/vantor_client.h"
#include "engine/platform/web_request.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace ApiGateway;
using namespace Engine;
using Vantor::CLog;

namespace {

/// Names that the gateway keeps on the player's record already, or that change too often to be worth a record each.
constexpr std::array<std::string_view, 15> IgnoredUserProperties = {
    "saldo_energy",          "player_level",          "decoration_count_owned",  "decoration_count_visible",
    "attached_auth_methods", "saldo_diamond",         "saldo_diamond_purchased", "saldo_coins",
    "saldo_coins_purchased", "saldo_event1_progress", "saldo_event2_progress",   "saldo_event3_progress",
    "merge_goals_open",      "merge_goals_completed", "current_event",
};

/// A reply names each record of a batch in a few dozen bytes.
constexpr size_t MaxReplySize = 1024 * 1024;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

Metadata& ApiGatewaySink::Meta() {
    if (!_cachedMetadata) _cachedMetadata = Metadata::Load();
    return *_cachedMetadata;
}

RecordEncoder& ApiGatewaySink::Encoder() {
    if (!_encoder) _encoder.emplace(Meta(), Vantor::RandomPCG::CreateNew());
    return *_encoder;
}

void ApiGatewaySink::EnqueueEvent(const CommonAnalyticsEventData& event) {
    if (!Meta().SendingAllowed) return;

    CommonAnalyticsEventData stamped = event;
    stamped.EventTimestamp = Meta().CurrentTime;
    if (std::optional<StreamRecord> record = Encoder().ToEvent(stamped)) Enqueue(std::move(*record));
}

void ApiGatewaySink::EnqueueUserProperty(const std::string& key, const std::string& value) {
    if (!Meta().SendingAllowed || std::ranges::find(IgnoredUserProperties, key) != IgnoredUserProperties.end()) return;

    if (std::optional<StreamRecord> record = Encoder().ToUserProperty(key, value)) Enqueue(std::move(*record));
}

void ApiGatewaySink::Enqueue(StreamRecord record) {
    _eventsQueue.push_back(std::move(record));
    _hasUnkeptChanges = true;
    if (const size_t numDropped = Outbox::Trim(_eventsQueue)) {
        CLog::Warning("[{0}] Too many records wait to be sent, the oldest is lost [dropped={1}]", LogTag, numDropped);
    }
}

/// The batch in flight and the queue, in the order in which they would be sent again.
void ApiGatewaySink::KeepUnacknowledged() {
    if (!std::exchange(_hasUnkeptChanges, false)) return;

    std::vector<StreamRecord> records = _inFlight;
    records.insert(records.end(), _eventsQueue.begin(), _eventsQueue.end());
    Outbox::Save(records);
}

void ApiGatewaySink::Start() {
    StartRoutine(SendingLoop());
}

void ApiGatewaySink::Update() {
    if (const auto player = VantorClient::PlayerModel()) {
        Meta().Follow(*player);
    } else {
        Meta().CurrentTime = Vantor::VantTime::Now();
    }
    // A kill between two batches loses nothing that was queued by the frame before.
    if (_hasLoadedOutbox && Meta().SendingAllowed) KeepUnacknowledged();
}

void ApiGatewaySink::OnDestroy() {
    if (_cachedMetadata) _cachedMetadata->Save();
    if (Meta().SendingAllowed) KeepUnacknowledged();
}

Routine ApiGatewaySink::SendingLoop() {
    // The gate as the last run left it: a player whose feature was off starts with nothing to send.
    if (!Meta().SendingAllowed) {
        CLog::Warning(
            "[{0}] It was determined that sending is not allowed for AWS GW, flushing queues "
            "[eventsQueueSize={1}] and stopping.",
            LogTag, _eventsQueue.size());
        _eventsQueue.clear();
        Outbox::Delete();
        co_return;
    }
    // What an earlier run could not send goes first.
    std::vector<StreamRecord> kept = Outbox::Load();
    _hasLoadedOutbox = true;
    _eventsQueue.insert(_eventsQueue.begin(), std::make_move_iterator(kept.begin()),
                        std::make_move_iterator(kept.end()));
    Outbox::Trim(_eventsQueue);
    while (Meta().SendingAllowed) {
        std::vector<StreamRecord> batch;
        for (StreamRecord& record : std::exchange(_eventsQueue, {})) {
            if (record.RetryCount < MaxAttempts) batch.push_back(std::move(record));
            _hasUnkeptChanges = true;
        }
        co_await SendBatch(std::move(batch));
        KeepUnacknowledged();
        co_await WaitSeconds(_sendingIntervalInSeconds);
    }
}

Routine ApiGatewaySink::SendBatch(std::vector<StreamRecord> batch) {
    if (batch.empty()) co_return;
    // Kept until the gateway has answered, then in the queue again or acknowledged.
    _inFlight = std::move(batch);
    KeepUnacknowledged();

    const Destination destination = Destination::Selected();
    const std::string body = EnvelopeJson(_inFlight, destination.StreamName);
    const WebRequest request = WebRequest::Send({.Url = destination.ApiEndpoint,
                                                 .Method = "PUT",
                                                 .Headers = {{"x-api-key", destination.ApiKey},
                                                             {"stream-name", destination.StreamName},
                                                             {"environment", destination.Environment},
                                                             {"host", destination.Hostname},
                                                             {"Content-Type", "application/json"}},
                                                 .Body = Bytes(body),
                                                 .MaxResponseSize = MaxReplySize});
    co_await WaitUntil([request] { return request.IsDone(); });

    std::vector<StreamRecord> sent = std::exchange(_inFlight, {});
    _hasUnkeptChanges = true;
    const WebResult result = request.Result();
    if (!result.Succeeded()) {
        CLog::Warning(
            "[AwsApiGwSink] Failed to send event batch [serialized={0}] due to [error={1}], requeueing "
            "events for resending",
            body, result.Error);
        // A gateway that could not be reached has not seen the records: an outage uses up none of their attempts.
        for (StreamRecord& record : sent) Requeue(std::move(record), !result.IsConnectionError());
        co_return;
    }

    CLog::Log("[{0}] Send event batch, result OK [result={1}]", LogTag, result.ResultName());
    std::optional<StreamReply> reply;
    try {
        reply = StreamReply::Parse(result.Text());
        if (reply && !reply->IsCompleteFor(sent.size())) throw std::invalid_argument("The reply names no records");
    } catch (const std::exception& failure) {
        // Nothing tells which records were taken, so all of them go again.
        CLog::Warning("[{0}] Result unreadable, requeueing events for resending [result={1}] [Exception={2}]", LogTag,
                      result.ResultName(), failure.what());
        for (StreamRecord& record : sent) Requeue(std::move(record));
        co_return;
    }
    if (!reply || reply->FailedRecordCount < 1) co_return;
    for (size_t i = 0; i < reply->ErrorCodes.size(); ++i) {
        const std::optional<std::string>& code = reply->ErrorCodes[i];
        if (!code || code->empty()) continue;
        CLog::Log("[AwsApiGwSink] Result OK but partial failure, re-queue event [partitionKey={0}]",
                  sent[i].PartitionKey);
        Requeue(std::move(sent[i]));
    }
}

void ApiGatewaySink::Requeue(StreamRecord record, bool isAttempt) {
    if (isAttempt) ++record.RetryCount;
    Enqueue(std::move(record));
}

} // namespace Client
