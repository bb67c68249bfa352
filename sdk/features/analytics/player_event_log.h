// The log of a player's events, which the server keeps in the model and the client only has to read and write. An event
// that can no longer be read is replaced with a substitute, so that old events never make a player unloadable.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "sdk/core/math/uint128.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/features/analytics/analytics_event.h"

namespace Vantor {

struct EntityEventDeserializationFailureInfo {
    static constexpr size_t MaxEventPayloadBytesRetained = 10240;

    int32_t EventPayloadBytesLength = 0;
    Nullable<std::vector<uint8_t>> EventPayloadBytesTruncated;
    Nullable<std::string> ExceptionType;
    Nullable<std::string> ExceptionMessage;
    Nullable<int32_t> UnknownEventTypeCode;
    Nullable<int32_t> UnexpectedWireDataTypeValue;
    Nullable<std::string> UnexpectedWireDataTypeName;

    EntityEventDeserializationFailureInfo() = default;
    EntityEventDeserializationFailureInfo(std::span<const uint8_t> payload, const std::exception_ptr& failure);

    std::string DescriptionForEvent() const;
};
VANT_DECLARE(EntityEventDeserializationFailureInfo);

struct PlayerEventDeserializationFailureSubstitute final : PlayerEventBase {
    Nullable<EntityEventDeserializationFailureInfo> FailureInfo;

    void Initialize(std::span<const uint8_t> payload, const std::exception_ptr& failure);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventDeserializationFailureSubstitute);

struct VantEventLogEntry {
    struct BaseParams {
        int32_t SequentialId = 0;
        VantTime CollectedAt;
        UInt128 UniqueId;
    };

    int32_t SequentialId = 0;
    VantTime CollectedAt;
    UInt128 UniqueId;

    VantEventLogEntry() = default;
    explicit VantEventLogEntry(const BaseParams& params)
        : SequentialId(params.SequentialId), CollectedAt(params.CollectedAt), UniqueId(params.UniqueId) {}
    virtual ~VantEventLogEntry() = default;
};
VANT_DECLARE(VantEventLogEntry);

struct PlayerEventLogEntry final : VantEventLogEntry {
    VantTime ModelTime;
    Shared<const PlayerEventBase> Payload;
    int32_t PayloadSchemaVersion = 0;

    PlayerEventLogEntry() = default;
    PlayerEventLogEntry(const BaseParams& baseParams, VantTime modelTime, int32_t payloadSchemaVersion,
                        Shared<const PlayerEventBase> payload);

    static Shared<const PlayerEventBase> CreatePayloadDeserializationFailureSubstitute(
        const VantMemberDeserializationFailureParams& failure);
};
VANT_DECLARE(PlayerEventLogEntry);

/// How older saves listed the segments that had been stored apart from the player.
struct LegacyVantEventLogSegmentMetadata {
    int32_t SegmentSequentialId = 0;
    int32_t StartEntryId = 0;
    int32_t NumEntries = 0;
};
VANT_DECLARE(LegacyVantEventLogSegmentMetadata);

/// Entries fill the latest segment; a full segment is pending until the server has stored it apart from the player.
class PlayerEventLog {
public:
    struct PendingSegment {
        std::vector<PlayerEventLogEntry> Entries;
    };

    int32_t NumAvailablePersistedSegments() const;
    void ForgetAllPersistedSegments();

    int32_t RunningEntryId = 0;
    std::vector<PlayerEventLogEntry> LatestSegmentEntries;
    int32_t RunningSegmentId = 0;
    std::vector<PendingSegment> PendingSegments;
    int32_t OldestAvailableSegmentId = 0;

private:
    VANT_DECLARE_FRIEND(PlayerEventLog);

    int32_t FirstUnpersistedSegmentId() const;
    void MigratePersistedSegmentMetadatas();

    Nullable<std::vector<LegacyVantEventLogSegmentMetadata>> _legacyPersistedSegmentMetadatas;
};
VANT_DECLARE(PlayerEventLog::PendingSegment);

} // namespace Vantor
