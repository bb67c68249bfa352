/*
 * Completes the player's event log with the substitute for unreadable events and the tables that
 * bind entry and log to it. When a payload fails to load, the entry template creates the
 * substitute and calls Initialize, and EventDescription then reports the recorded failure.
 */
#include "sdk/features/analytics/player_event_log.h"

#include "sdk/features/analytics/analytics_event_codes_core.h"

namespace Vantor {

VANT_CLASS(PlayerEventDeserializationFailureSubstitute, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerEventDeserializationFailureSubstitute),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "<Failed to Deserialize Event!>",
        .DocString = "This is a substitute event that is shown if the original serialized event could not be "
                     "deserialized. This can happen if even data format is changed in an incompatible way."}),
    Member(1, FailureInfo));

// The entry and the log must name the same payload and substitute; a static_assert in
// EntityEventLog checks this.
VANT_CLASS(PlayerEventLogEntry, "Vantor.Core.Player",
    Base(EntityEventLogEntry<PlayerEventBase, PlayerEventDeserializationFailureSubstitute>));

VANT_CLASS(PlayerEventLog, "Vantor.Core.Player",
    Base(EntityEventLog<PlayerEventBase, PlayerEventDeserializationFailureSubstitute, PlayerEventLogEntry>));

void PlayerEventDeserializationFailureSubstitute::Initialize(std::span<const uint8_t> payload,
                                                             const std::exception_ptr& failure) {
    FailureInfo.Emplace(payload, failure);
}

std::string PlayerEventDeserializationFailureSubstitute::EventDescription() const {
    // FailureInfo is null until Initialize has run.
    return FailureInfo ? FailureInfo->DescriptionForEvent() : "Failure info not initialized.";
}

} // namespace Vantor
