/*
 * Records why an event payload could not be read, and holds the tables of the log's types that are
 * not templates. A substitute event passes the raw payload and the exception to the constructor,
 * which keeps the size, a limited copy of the bytes and whatever the exception tells.
 */
#include "sdk/features/analytics/event_log.h"

#include <algorithm>

#include "sdk/core/text/format.h"
#include "sdk/serialization/serialization_exceptions.h"

namespace Vantor {

VANT_CLASS(EntityEventDeserializationFailureInfo, "Vantor.Core.EventLog",
    Member(1, EventPayloadBytesLength),
    Member(2, EventPayloadBytesTruncated),
    Member(3, ExceptionType),
    Member(4, ExceptionMessage),
    Member(5, UnknownEventTypeCode),
    Member(6, UnexpectedWireDataTypeValue),
    Member(7, UnexpectedWireDataTypeName));

// These numbers start at 100, clear of the 1 to 3 that EntityEventLogEntry uses for its own
// members.
VANT_ABSTRACT(VantEventLogEntry, "Vantor.Core.EventLog",
    Member(100, SequentialId),
    Member(101, CollectedAt),
    Member(102, UniqueId));

VANT_STRUCT(LegacyVantEventLogSegmentMetadata, "Vantor.Core.EventLog",
    Member(1, SegmentSequentialId),
    Member(2, StartEntryId),
    Member(3, NumEntries));

EntityEventDeserializationFailureInfo::EntityEventDeserializationFailureInfo(std::span<const uint8_t> payload,
                                                                             const std::exception_ptr& failure)
    : EventPayloadBytesLength(static_cast<int32_t>(payload.size())) {
    // The length above is that of the whole payload: for 12000 bytes it says 12000, while 10240
    // are kept.
    const std::span<const uint8_t> retained = payload.first(std::min(payload.size(), MaxEventPayloadBytesRetained));
    EventPayloadBytesTruncated.Emplace(retained.begin(), retained.end());
    // std::rethrow_exception must not be given a null pointer.
    if (!failure) return;

    ExceptionType = ExceptionTypeName(failure);
    // The qualifier is needed because the member of the same name hides the function.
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

} // namespace Vantor
