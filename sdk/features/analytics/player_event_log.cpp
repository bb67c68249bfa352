#include "sdk/features/analytics/player_event_log.h"

#include <algorithm>

#include "sdk/core/text/format.h"
#include "sdk/features/analytics/analytics_event_codes_core.h"
#include "sdk/serialization/serialization_exceptions.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(EntityEventDeserializationFailureInfo, "Vantor.Core.EventLog",
    Member(1, EventPayloadBytesLength),
    Member(2, EventPayloadBytesTruncated),
    Member(3, ExceptionType),
    Member(4, ExceptionMessage),
    Member(5, UnknownEventTypeCode),
    Member(6, UnexpectedWireDataTypeValue),
    Member(7, UnexpectedWireDataTypeName));

VANT_CLASS(PlayerEventDeserializationFailureSubstitute, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerEventDeserializationFailureSubstitute),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "<Failed to Deserialize Event!>",
        .DocString = "This is a substitute event that is shown if the original serialized event could not be "
                     "deserialized. This can happen if even data format is changed in an incompatible way."}),
    Member(1, FailureInfo));

VANT_ABSTRACT(VantEventLogEntry, "Vantor.Core.EventLog",
    Member(100, SequentialId),
    Member(101, CollectedAt),
    Member(102, UniqueId));

VANT_CLASS(PlayerEventLogEntry, "Vantor.Core.Player",
    Base(VantEventLogEntry),
    Member(1, ModelTime),
    Member(2, Payload, OnFailure(&Self::CreatePayloadDeserializationFailureSubstitute)),
    Member(3, PayloadSchemaVersion));

VANT_STRUCT(LegacyVantEventLogSegmentMetadata, "Vantor.Core.EventLog",
    Member(1, SegmentSequentialId),
    Member(2, StartEntryId),
    Member(3, NumEntries));

VANT_CLASS(PlayerEventLog::PendingSegment, "Vantor.Core.EventLog",
    Member(1, Entries));

VANT_CLASS(PlayerEventLog, "Vantor.Core.Player",
    Member(100, RunningEntryId),
    Member(101, LatestSegmentEntries),
    Member(103, RunningSegmentId),
    Member(104, _legacyPersistedSegmentMetadatas),
    Member(105, PendingSegments),
    Member(106, OldestAvailableSegmentId),
    OnDeserialized(MigratePersistedSegmentMetadatas));

EntityEventDeserializationFailureInfo::EntityEventDeserializationFailureInfo(std::span<const uint8_t> payload,
                                                                             const std::exception_ptr& failure)
    : EventPayloadBytesLength(static_cast<int32_t>(payload.size())) {
    const std::span<const uint8_t> retained = payload.first(std::min(payload.size(), MaxEventPayloadBytesRetained));
    EventPayloadBytesTruncated.Emplace(retained.begin(), retained.end());
    if (!failure) return;

    ExceptionType = ExceptionTypeName(failure);
    ExceptionMessage = Vantor::ExceptionMessage(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const VantUnknownDerivedTypeDeserializationException& error) {
        UnknownEventTypeCode = error.EncounteredTypeCode;
    } catch (const VantWireDataTypeMismatchDeserializationException& error) {
        UnexpectedWireDataTypeValue = static_cast<int32_t>(error.EncounteredWireDataType);
        UnexpectedWireDataTypeName = ToString(error.EncounteredWireDataType);
    } catch (const std::exception&) {
        // Other failures have nothing to add to their type and message.
    }
}

std::string EntityEventDeserializationFailureInfo::DescriptionForEvent() const {
    return Format("{0} occurred while deserializing the event: {1}", ExceptionType, ExceptionMessage);
}

void PlayerEventDeserializationFailureSubstitute::Initialize(std::span<const uint8_t> payload,
                                                             const std::exception_ptr& failure) {
    FailureInfo.Emplace(payload, failure);
}

std::string PlayerEventDeserializationFailureSubstitute::EventDescription() const {
    return FailureInfo ? FailureInfo->DescriptionForEvent() : "Failure info not initialized.";
}

PlayerEventLogEntry::PlayerEventLogEntry(const BaseParams& baseParams, VantTime modelTime, int32_t payloadSchemaVersion,
                                         Shared<const PlayerEventBase> payload)
    : VantEventLogEntry(baseParams),
      ModelTime(modelTime),
      Payload(std::move(payload)),
      PayloadSchemaVersion(payloadSchemaVersion) {}

Shared<const PlayerEventBase> PlayerEventLogEntry::CreatePayloadDeserializationFailureSubstitute(
    const VantMemberDeserializationFailureParams& failure) {
    const auto substitute = MakeShared<PlayerEventDeserializationFailureSubstitute>();
    substitute->Initialize(failure.MemberPayload, failure.Exception);
    return substitute;
}

int32_t PlayerEventLog::FirstUnpersistedSegmentId() const {
    return RunningSegmentId - static_cast<int32_t>(PendingSegments.size());
}

int32_t PlayerEventLog::NumAvailablePersistedSegments() const {
    return FirstUnpersistedSegmentId() - OldestAvailableSegmentId;
}

void PlayerEventLog::ForgetAllPersistedSegments() {
    OldestAvailableSegmentId = FirstUnpersistedSegmentId();
}

void PlayerEventLog::MigratePersistedSegmentMetadatas() {
    if (!_legacyPersistedSegmentMetadatas) return;

    const auto& segments = *_legacyPersistedSegmentMetadatas;
    OldestAvailableSegmentId = segments.empty() ? FirstUnpersistedSegmentId() : segments.front().SegmentSequentialId;
    _legacyPersistedSegmentMetadatas.Reset();
}

} // namespace Vantor
