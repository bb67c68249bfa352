// The log of an entity's events, kept in the entity's model. Entries fill the latest segment; a full segment is pending
// until the server has stored it apart from the model. An event that can no longer be read is replaced with a
// substitute, so that old events never make a model unloadable.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/math/uint128.h"
#include "sdk/core/pointers.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/table.h"

namespace Vantor {

/// What is known of an event payload that could not be read.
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

/// Travels only as a derived type of its own: written as this base, any entry fails.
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

/// One event of an entity, with the model's time of it. A payload that cannot be read becomes a `TSubstitute`, which
/// keeps the payload's first bytes and the reason.
template <class TPayload, class TSubstitute>
struct EntityEventLogEntry : VantEventLogEntry {
    static_assert(std::is_base_of_v<TPayload, TSubstitute>, "The substitute stands in for a payload");

    VantTime ModelTime;
    Shared<const TPayload> Payload;
    int32_t PayloadSchemaVersion = 0;

    EntityEventLogEntry() = default;
    EntityEventLogEntry(const BaseParams& baseParams, VantTime modelTime, int32_t payloadSchemaVersion,
                        Shared<const TPayload> payload)
        : VantEventLogEntry(baseParams),
          ModelTime(modelTime),
          Payload(std::move(payload)),
          PayloadSchemaVersion(payloadSchemaVersion) {}

    static Shared<const TPayload> CreatePayloadDeserializationFailureSubstitute(
        const VantMemberDeserializationFailureParams& failure) {
        const auto substitute = MakeShared<TSubstitute>();
        substitute->Initialize(failure.MemberPayload, failure.Exception);
        return substitute;
    }

    VANT_GENERIC_ABSTRACT(EntityEventLogEntry, "Vantor.Core.EventLog",
        Arguments(TPayload, TSubstitute), Base(VantEventLogEntry),
        Member(1, ModelTime),
        Member(2, Payload, OnFailure(&Self::CreatePayloadDeserializationFailureSubstitute)),
        Member(3, PayloadSchemaVersion));
};

/// How older saves listed the segments that had been stored apart from the model.
struct LegacyVantEventLogSegmentMetadata {
    int32_t SegmentSequentialId = 0;
    int32_t StartEntryId = 0;
    int32_t NumEntries = 0;
};
VANT_DECLARE(LegacyVantEventLogSegmentMetadata);

/// Segments are numbered in order. Those below `RunningSegmentId` minus the pending ones have been stored by the
/// server; of those, the ones from `OldestAvailableSegmentId` on can still be fetched.
template <class TEntry>
class VantEventLog {
public:
    struct PendingSegment {
        std::vector<TEntry> Entries;

        VANT_GENERIC_CLASS(PendingSegment, "Vantor.Core.EventLog",
            Named("VantEventLog.PendingSegment"),
            Member(1, Entries));
    };

    virtual ~VantEventLog() = default;

    int32_t NumAvailablePersistedSegments() const { return FirstUnpersistedSegmentId() - OldestAvailableSegmentId; }
    void ForgetAllPersistedSegments() { OldestAvailableSegmentId = FirstUnpersistedSegmentId(); }

    int32_t RunningEntryId = 0;
    std::vector<TEntry> LatestSegmentEntries;
    int32_t RunningSegmentId = 0;
    std::vector<PendingSegment> PendingSegments;
    int32_t OldestAvailableSegmentId = 0;

private:
    int32_t FirstUnpersistedSegmentId() const {
        return RunningSegmentId - static_cast<int32_t>(PendingSegments.size());
    }

    /// Older saves listed the stored segments; now only the oldest that is still available counts.
    void MigratePersistedSegmentMetadatas() {
        if (!_legacyPersistedSegmentMetadatas) return;

        const auto& segments = *_legacyPersistedSegmentMetadatas;
        OldestAvailableSegmentId =
            segments.empty() ? FirstUnpersistedSegmentId() : segments.front().SegmentSequentialId;
        _legacyPersistedSegmentMetadatas.Reset();
    }

    Nullable<std::vector<LegacyVantEventLogSegmentMetadata>> _legacyPersistedSegmentMetadatas;

    VANT_GENERIC_ABSTRACT(VantEventLog, "Vantor.Core.EventLog",
        Arguments(TEntry),
        Member(100, RunningEntryId),
        Member(101, LatestSegmentEntries),
        Member(103, RunningSegmentId),
        Member(104, _legacyPersistedSegmentMetadatas),
        Member(105, PendingSegments),
        Member(106, OldestAvailableSegmentId),
        OnDeserialized(MigratePersistedSegmentMetadatas));
};

/// The log of one kind of entity, whose entries carry its `TPayload` events.
template <class TPayload, class TSubstitute, class TEntry>
class EntityEventLog : public VantEventLog<TEntry> {
    static_assert(std::is_base_of_v<EntityEventLogEntry<TPayload, TSubstitute>, TEntry>,
                  "The entries must carry the log's payload and substitute");

    VANT_GENERIC_ABSTRACT(EntityEventLog, "Vantor.Core.EventLog",
        Arguments(TPayload, TSubstitute, TEntry), Base(VantEventLog<TEntry>));
};

} // namespace Vantor
