// The analytics events of sessions and of the player's account.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/player/player_identity.h"
#include "sdk/model/segments/player_condition.h"

namespace GameLogic {

// Carries nothing beyond the base values; the event type itself is the message.
struct AnalyticsEventFirstOpen final : ServersideEvent<AnalyticsEventType::FirstOpen> {
    using ServersideEvent::ServersideEvent;
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventFirstOpen);

struct AnalyticsEventSessionStart final : ServersideEvent<AnalyticsEventType::SessionStart> {
    int32_t TotalLogins = 0;
    VantTime CreatedAt;
    // Read from Statistics, while CreatedAt comes from Stats. These are two separate parts of the
    // model, so the two times need not be equal.
    VantTime FirstSession;
    // Device model of the last entry in the login history, or null when the history is empty.
    Nullable<std::string> Device;
    // Country code of that same login, or null when there is no login or it has no location.
    Nullable<std::string> Location;
    int32_t DecorationsOwned = 0;
    // A count, like DecorationsOwned, and not a yes or no flag.
    int32_t DecorationVisible = 0;
    // Offset from UTC that the model held when the event was built.
    VantDuration PlayerTimeOffset;
    Nullable<std::string> AuthenticationMethods;

    AnalyticsEventSessionStart() = default;
    explicit AnalyticsEventSessionStart(const PlayerModel& player);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventSessionStart);

struct AnalyticsEventSessionEnd final : ServersideEvent<AnalyticsEventType::SessionEnd> {
    double SessionLengthInSeconds = 0;

    AnalyticsEventSessionEnd() = default;
    AnalyticsEventSessionEnd(const PlayerModel& player, VantDuration sessionLength);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventSessionEnd);

struct AnalyticsEventAttachAuthMethod final : ServersideEvent<AnalyticsEventType::AttachAuthMethod> {
    Nullable<std::string> Platform;
    Nullable<std::string> AuthenticationMethods;

    AnalyticsEventAttachAuthMethod() = default;
    AnalyticsEventAttachAuthMethod(const PlayerModel& player, Nullable<std::string> platform,
                                   Nullable<std::string> authenticationMethods);
    // Fixed text, so this event can report nothing but success.
    std::string AuthStatus() const { return "success"; }
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventAttachAuthMethod);

struct AnalyticsPlayerAcceptedToS final : ServersideEvent<AnalyticsEventType::ToSAccepted> {
    // Appears as the ToS version in the description.
    TOSAcceptance Acceptance{};

    AnalyticsPlayerAcceptedToS() = default;
    AnalyticsPlayerAcceptedToS(const PlayerModel& player, TOSAcceptance acceptance);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsPlayerAcceptedToS);

// The four texts come from the caller and each may be null. The constructor arguments share one
// type, so a mix-up would compile; keep to the order id, type, subtype, reason.
struct AnalyticsEventIncident final : ServersideEvent<AnalyticsEventType::PlayerIncident> {
    Nullable<std::string> IncidentId;
    Nullable<std::string> Type;
    Nullable<std::string> SubType;
    Nullable<std::string> Reason;

    AnalyticsEventIncident() = default;
    AnalyticsEventIncident(const PlayerModel& player, Nullable<std::string> incidentId, Nullable<std::string> type,
                           Nullable<std::string> subType, Nullable<std::string> reason);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventIncident);

struct AnalyticsEventPlayersSegments final : ServersideEvent<AnalyticsEventType::PlayersSegments> {
    // Null after default construction; an event built from a player has a list, which may be
    // empty.
    Nullable<std::vector<PlayerSegmentId>> Segments;
    // False by default, and set to true by the constructor that collects the segments.
    bool ResolvedSuccesfully = false;

    AnalyticsEventPlayersSegments() = default;
    explicit AnalyticsEventPlayersSegments(const PlayerModel& player);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventPlayersSegments);

/// The platforms of the attached authentication methods, joined with ";".
std::string DescribeAuthenticationMethods(const PlayerModel& player);

} // namespace GameLogic
