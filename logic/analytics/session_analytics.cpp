/*
 * Builds and registers the events of the first open, sessions, account linking, accepted terms,
 * incidents and segments. Constructors first run the base snapshot of the player, then add either
 * values read from the model, as session start and segments do, or values passed in by the caller.
 * Descriptions read only the finished event, so they need no model. DescribeAuthenticationMethods
 * supplies session start with its list of platforms.
 */
#include "logic/analytics/session_analytics.h"

#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/properties/player_segment_info.h"
#include "logic/player/statistics.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(AnalyticsEventFirstOpen, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(113),
    Attribute(AnalyticsEventAttribute{.DisplayName = "First open", .IncludeInEventLog = false}));

std::string AnalyticsEventFirstOpen::EventDescription() const {
    return "Landed to the game first time";
}

// Member numbers jump from 2 to 7 and from 9 to 12. They are set by hand, so a new member needs a
// number that is not yet in this list.
VANT_CLASS(AnalyticsEventSessionStart, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(114),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Session start", .IncludeInEventLog = false}),
    Member(1, TotalLogins),
    Member(2, CreatedAt),
    Member(7, FirstSession),
    Member(8, Device),
    Member(9, Location),
    Member(12, DecorationsOwned),
    Member(13, DecorationVisible),
    Member(14, PlayerTimeOffset),
    Member(15, AuthenticationMethods));

// Statistics and ProgressState are dereferenced, so the model must hold both before this runs.
// Device and Location are set in the body and not in the initializer list because they depend on
// the login history.
AnalyticsEventSessionStart::AnalyticsEventSessionStart(const PlayerModel& player)
    : ServersideEvent(player),
      TotalLogins(player.Stats.TotalLogins),
      CreatedAt(player.Stats.CreatedAt),
      FirstSession(player.Statistics->GetFirstGameStartTime()),
      DecorationsOwned(player.ProgressState->GetOwnedDecorationCount()),
      DecorationVisible(player.ProgressState->GetVisibleDecorationCount()),
      PlayerTimeOffset(player.TimeZoneInfo.CurrentUtcOffset),
      AuthenticationMethods(DescribeAuthenticationMethods(player)) {
    // With no login recorded, Device and Location stay null and the other values are still filled.
    if (player.LoginHistory.empty()) return;
    const PlayerLoginEvent& login = player.LoginHistory.back();
    Device = login.DeviceModel;
    // A login may come without a location, and Location then stays null. Only the country's ISO
    // code is kept, nothing finer.
    if (login.Location) Location = login.Location->Country.IsoCode;
}

std::string AnalyticsEventSessionStart::EventDescription() const {
    // Both values come from the base snapshot, not from members of this event.
    return Format("Session started with {0} energy, player level is {1}", SaldoEnergy, PlayerLevel);
}

VANT_CLASS(AnalyticsEventSessionEnd, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(121),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Session end", .IncludeInEventLog = false}),
    Member(1, SessionLengthInSeconds));

// The length is kept as a double, so a session of 90 seconds and 250 milliseconds is stored as
// 90.25.
AnalyticsEventSessionEnd::AnalyticsEventSessionEnd(const PlayerModel& player, VantDuration sessionLength)
    : ServersideEvent(player), SessionLengthInSeconds(sessionLength.ToSecondsDouble()) {}

std::string AnalyticsEventSessionEnd::EventDescription() const {
    return Format("Session ended and lasted {0} seconds", SessionLengthInSeconds);
}

VANT_CLASS(AnalyticsEventAttachAuthMethod, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(120),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Attach authentication method", .IncludeInEventLog = false}),
    Member(1, Platform),
    Member(2, AuthenticationMethods),
    Computed(AuthStatus));

// Unlike session start, this does not call DescribeAuthenticationMethods. The caller passes the
// list in, and so decides whether it already holds the new platform.
AnalyticsEventAttachAuthMethod::AnalyticsEventAttachAuthMethod(const PlayerModel& player,
                                                               Nullable<std::string> platform,
                                                               Nullable<std::string> authenticationMethods)
    : ServersideEvent(player), Platform(std::move(platform)), AuthenticationMethods(std::move(authenticationMethods)) {}

std::string AnalyticsEventAttachAuthMethod::EventDescription() const {
    return Format("Authentication method {0} added", Platform);
}

VANT_CLASS(AnalyticsPlayerAcceptedToS, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(132),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player accepted TOS", .IncludeInEventLog = false}),
    Member(1, Acceptance));

AnalyticsPlayerAcceptedToS::AnalyticsPlayerAcceptedToS(const PlayerModel& player, TOSAcceptance acceptance)
    : ServersideEvent(player), Acceptance(acceptance) {}

std::string AnalyticsPlayerAcceptedToS::EventDescription() const {
    return Format("Player accepted ToS version: {0}", Acceptance);
}

VANT_CLASS(AnalyticsEventIncident, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(133),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player incident", .IncludeInEventLog = false}),
    Member(1, IncidentId),
    Member(2, Type),
    Member(3, SubType),
    Member(4, Reason));

AnalyticsEventIncident::AnalyticsEventIncident(const PlayerModel& player, Nullable<std::string> incidentId,
                                               Nullable<std::string> type, Nullable<std::string> subType,
                                               Nullable<std::string> reason)
    : ServersideEvent(player),
      IncidentId(std::move(incidentId)),
      Type(std::move(type)),
      SubType(std::move(subType)),
      Reason(std::move(reason)) {}

std::string AnalyticsEventIncident::EventDescription() const {
    // Only the reason is printed; the id, type and subtype have to be read from the members.
    return Format("Player incident, reason: {0}", Reason);
}

VANT_CLASS(AnalyticsEventPlayersSegments, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(142),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Players Segments", .IncludeInEventLog = false}),
    Member(1, Segments),
    Member(2, ResolvedSuccesfully));

AnalyticsEventPlayersSegments::AnalyticsEventPlayersSegments(const PlayerModel& player)
    : ServersideEvent(player), ResolvedSuccesfully(true) {
    // Creates the empty list first, so that a player who matches no segment reports an empty list
    // and not null, and so that push_back below has a vector to work on.
    Segments.Emplace();
    for (const auto& [id, segment] : player.Config().PlayerSegments) {
        // Each configured segment is tested on its own, so a player can be in several. If the
        // first and third of three match, the list holds those two ids in the order of the config.
        if (segment.MatchesPlayer(player)) Segments->push_back(id);
    }
}

std::string AnalyticsEventPlayersSegments::EventDescription() const {
    return "Players segments collected";
}

std::string DescribeAuthenticationMethods(const PlayerModel& player) {
    std::vector<AuthenticationPlatform> platforms;
    // Adds one platform for each attached method without removing repeats, so two methods on the
    // same platform name it twice. The order is that of AttachedAuthMethods.
    for (const auto& [key, entry] : player.AttachedAuthMethods) platforms.push_back(key.Platform);
    return Join(";", platforms);
}

} // namespace GameLogic
