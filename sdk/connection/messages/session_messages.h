// What the session layer itself exchanges while a session runs: acknowledgements, pings, the application's life cycle
// and the server's notices.
#pragma once

#include "sdk/config/language_info.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/ids/content_hash.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/model/message.h"
#include "sdk/model/player/session_facts.h"

namespace Vantor {

/// How many of the other side's payload messages one side has received.
struct SessionAcknowledgement {
    int32_t NumReceived = 0;
    /// Always 0 while message checksums are off.
    uint32_t ChecksumForReceived = 0;

    bool operator==(const SessionAcknowledgement&) const = default;
};
VANT_DECLARE(SessionAcknowledgement);

struct SessionResumptionInfo {
    SessionToken Token;
    Nullable<SessionAcknowledgement> Acknowledgement;
};
VANT_DECLARE(SessionResumptionInfo);

struct ScheduledMaintenanceMode {
    VantTime StartAt;
    int32_t EstimatedDurationInMinutes = 0;
    bool EstimationIsValid = false;
    /// The platforms that the maintenance does not concern.
    Nullable<std::vector<ClientPlatform>> PlatformExclusions;

    bool IsInMaintenanceMode(VantTime time) const { return StartAt <= time; }
};
VANT_DECLARE(ScheduledMaintenanceMode);

/// Not counted, acknowledged or sent again; every other message of a session is a payload message.
struct SessionControlMessage : VantMessage {};
VANT_DECLARE(SessionControlMessage);

struct SessionAcknowledgementMessage final : SessionControlMessage {
    SessionAcknowledgementMessage() = default;
    explicit SessionAcknowledgementMessage(Nullable<SessionAcknowledgement> acknowledgement)
        : Acknowledgement(acknowledgement) {}

    Nullable<SessionAcknowledgement> Acknowledgement;
};
VANT_DECLARE(SessionAcknowledgementMessage);

struct SessionPing final : VantMessage {
    SessionPing() = default;
    explicit SessionPing(int32_t id) : Id(id) {}

    int32_t Id = 0;
};
VANT_DECLARE(SessionPing);

struct SessionPong final : VantMessage {
    SessionPong() = default;
    explicit SessionPong(int32_t id) : Id(id) {}

    /// That of the ping.
    int32_t Id = 0;
};
VANT_DECLARE(SessionPong);

struct ClientLifecycleHintPausing final : VantMessage {
    ClientLifecycleHintPausing() = default;
    ClientLifecycleHintPausing(Nullable<VantDuration> maxPauseDuration, Nullable<std::string> pauseReason)
        : MaxPauseDuration(maxPauseDuration), PauseReason(std::move(pauseReason)) {}

    Nullable<VantDuration> MaxPauseDuration;
    Nullable<std::string> PauseReason;
};
VANT_DECLARE(ClientLifecycleHintPausing);

struct ClientLifecycleHintUnpausing final : VantMessage {};
VANT_DECLARE(ClientLifecycleHintUnpausing);

struct ClientLifecycleHintUnpaused final : VantMessage {};
VANT_DECLARE(ClientLifecycleHintUnpaused);

struct UpdateLocalizationVersions final : VantMessage {
    UpdateLocalizationVersions() = default;
    explicit UpdateLocalizationVersions(Nullable<OrderedDictionary<LanguageId, ContentHash>> localizationVersions)
        : LocalizationVersions(std::move(localizationVersions)) {}

    Nullable<OrderedDictionary<LanguageId, ContentHash>> LocalizationVersions;
};
VANT_DECLARE(UpdateLocalizationVersions);

struct UpdateScheduledMaintenanceMode final : VantMessage {
    UpdateScheduledMaintenanceMode() = default;
    explicit UpdateScheduledMaintenanceMode(Nullable<Vantor::ScheduledMaintenanceMode> scheduledMaintenanceMode)
        : ScheduledMaintenanceMode(std::move(scheduledMaintenanceMode)) {}

    /// Null when no maintenance is scheduled any more.
    Nullable<Vantor::ScheduledMaintenanceMode> ScheduledMaintenanceMode;
};
VANT_DECLARE(UpdateScheduledMaintenanceMode);

} // namespace Vantor
