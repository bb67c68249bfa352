// What the in-house gateway sink sends: its view of the player, which outlasts a run, and the stream records that it
// makes of the client's events and user properties. A record is a JSON event, base64-encoded, in the put-records form
// of the data stream behind the gateway.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "client/analytics/analytics_event_data.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client::ApiGateway {

inline constexpr const char* LogTag = "AwsApiGwSink";
inline constexpr const char* PayloadSource = "Client";
inline constexpr const char* SetPropertyEventName = "SetUserProperty";

/// Who the records are about. The gate, the association id and the session are kept in the preferences, so that a
/// later run sends as this one did until it has a player of its own.
struct Metadata {
    static constexpr const char* InitializedKey = "AWSGWMetadata_initialized";
    static constexpr const char* EnabledKey = "AWSGWMetadata_enabled";
    static constexpr const char* AssocKey = "AWSGWMetadata_assoc_id";
    static constexpr const char* SessionKey = "AWSGWMetadata_session";

    /// The fields below have been taken from a player at least once, in this run or an earlier one.
    bool InitializedFromPlayer = false;
    /// The player's game feature for the gateway.
    bool SendingAllowed = true;
    Vantor::VantTime CurrentTime = Vantor::VantTime::Now();
    std::string AssociationId;
    uint64_t SessionId = 0;

    static Metadata Load();
    void Save() const;
    /// Takes the player's time, and its gate and ids when any of them changed; then saves.
    void Follow(const GameLogic::PlayerModel& player);
};

/// "temp" and a new random GUID.
std::string TemporaryAssociationId();

/// One record of the stream. Only the partition key and the data go over the wire.
struct StreamRecord {
    std::string PartitionKey;
    std::string Data;
    int32_t RetryCount = 0;
};

/// What has not been acknowledged yet, kept in the data folder so that an outage or a quit loses none of it. The oldest
/// records give way first when there are too many or they take too much room.
class Outbox {
public:
    static constexpr size_t MaxRecords = 1000;
    static constexpr size_t MaxBytes = 512 * 1024;
    static constexpr const char* FileName = "AnalyticsOutbox.json";

    /// In the data folder.
    static std::string Path();
    /// What an earlier run left; nothing when there is no file or it cannot be read.
    static std::vector<StreamRecord> Load();
    /// Writes the records, at most the newest that fit the bounds, so that the file holds either them or what it held
    /// before. A failure is logged: the records stay in memory.
    static void Save(const std::vector<StreamRecord>& records);
    static void Delete();

    /// Drops the oldest records until the rest fit the bounds; how many were dropped.
    static size_t Trim(std::deque<StreamRecord>& records);
};

/// Where the batches go, read from the selected deployment each time.
struct Destination {
    std::string ApiKey;
    std::string ApiEndpoint;
    std::string StreamName;
    std::string Hostname;
    std::string Environment;

    static Destination Selected();
};

/// The request body of one batch.
std::string EnvelopeJson(const std::vector<StreamRecord>& records, const std::string& streamName);

/// What the gateway says of each record of a batch: an error code, absent or empty for a record that was taken.
struct StreamReply {
    int32_t FailedRecordCount = 0;
    std::vector<std::optional<std::string>> ErrorCodes;

    /// Empty for an empty body. Throws for a body that is not a reply.
    static std::optional<StreamReply> Parse(const std::string& body);
    /// Whether the reply tells which of so many records failed: a count of failures comes with one answer for each.
    bool IsCompleteFor(size_t numRecords) const { return FailedRecordCount < 1 || ErrorCodes.size() == numRecords; }
};

class RecordEncoder {
public:
    /// The random half of the record ids comes from `random`.
    RecordEncoder(const Metadata& metadata, Vantor::RandomPCG random) : _metadata(metadata), _random(random) {}

    /// Nothing for a type that the gateway does not take, or before a player was seen (except a connection failure).
    /// Throws `ArgumentException` when a parameter's name repeats one of the record's own.
    std::optional<StreamRecord> ToEvent(const CommonAnalyticsEventData& event);
    /// Nothing before a player was seen. The time is the metadata's.
    std::optional<StreamRecord> ToUserProperty(const std::string& key, const std::optional<std::string>& value);

    std::optional<StreamRecord> CreatePayload(bool requirePlayerAvailability,
                                              const std::optional<std::string>& eventName, Vantor::VantTime time,
                                              AnalyticsParameters parameters);
    /// The time's milliseconds since the epoch, "_", and a random number.
    std::string GenerateUniqueId(int64_t milliseconds);
    /// Every value as text; absent ones as "null". Throws `ArgumentException` for a repeated name.
    static Vantor::OrderedDictionary<std::string, std::string> ToPayload(const AnalyticsParameters& parameters);

private:
    const Metadata& _metadata;
    Vantor::RandomPCG _random;
};

} // namespace Client::ApiGateway
