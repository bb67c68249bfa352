/*
 * Gives each account and connection event its serialization table, its constructor where it has
 * fields, and the text that describes it. A table ties the event to a type code and its fields to
 * numbered tags, while a description is built from the event's own fields alone. Most constructors
 * just store what they get; the one for a revoked Facebook login also throws on a source and
 * confirmation code that do not fit together. Descriptions that depend on an enum return an empty
 * string for a value that the enum does not name.
 */
#include "sdk/features/analytics/account_events.h"

#include "sdk/config/experiments/player_experiments_state.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/features/analytics/analytics_event_codes_core.h"
#include "sdk/serialization/table.h"

namespace Vantor {

// The tag, not the position in this list, identifies a field in serialized data, so a tag has to
// stay with its field once events have been stored.
VANT_CLASS(PlayerEventNameChanged, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerNameChanged),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "Name Changed",
        .DocString = "Player name has changed."}),
    Member(1, Source),
    Member(2, OldName),
    Member(3, NewName));

// Takes the strings by value and moves them, so a caller that passes temporaries pays for no copy.
// Either name may be null, and nothing is checked here.
PlayerEventNameChanged::PlayerEventNameChanged(ChangeSource source, Nullable<std::string> oldName,
                                               Nullable<std::string> newName)
    : Source(source), OldName(std::move(oldName)), NewName(std::move(newName)) {}

std::string PlayerEventNameChanged::EventDescription() const {
    // The arguments do not follow the tags: the source comes last. A change from Ann to Bob starts
    // with "From Ann to Bob by".
    return Format("From {0} to {1} by {2}.", OldName, NewName, Source);
}

VANT_CLASS(PlayerEventFacebookAuthenticationRevoked, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerFacebookAuthenticationRevoked),
    Attribute(AnalyticsEventAttribute{
        .DocString = "Facebook authentication has been revoked. The event contents describe the reason for "
                     "revocation (for example: deauthentication on Facebook, or Data Deletion Request on "
                     "Facebook)."}),
    Member(1, ConfirmationCode),
    Member(2, Source));

// The initializers follow the order in which the fields are declared, which is the order they run
// in, and not that of the parameters.
PlayerEventFacebookAuthenticationRevoked::PlayerEventFacebookAuthenticationRevoked(
    RevocationSource source, Nullable<std::string> confirmationCode)
    : ConfirmationCode(std::move(confirmationCode)), Source(source) {
    // Comes first because an undefined source would match neither of the two rules below and would
    // get through.
    if (!IsDefined(Source)) throw ArgumentException("unknown source", "source");
    // Tests the field, since the parameter has already been moved from. The description of a data
    // deletion prints this code, so it must be there.
    if (Source == RevocationSource::DataDeletionRequest && !ConfirmationCode) {
        throw ArgumentNullException("confirmationCode");
    }
    if (Source == RevocationSource::DeauthorizationRequest && ConfirmationCode) {
        throw ArgumentException("deauth cannot have a confirmation code. Confirmation is only used in Data Deletion.",
                                "confirmationCode");
    }
}

std::string PlayerEventFacebookAuthenticationRevoked::EventDescription() const {
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a source is added.
    switch (Source) {
        case RevocationSource::DataDeletionRequest:
            return Format("Facebook Login Data Deletion request completed with confirmation code {0}.",
                          ConfirmationCode);
        case RevocationSource::DeauthorizationRequest: return "Facebook Deauthorization request completed.";
    }
    // Reached only with a value outside the enum. The checking constructor refuses one, but the
    // field is public and can be assigned directly.
    return {};
}

VANT_CLASS(PlayerEventSocialAuthConflictResolved, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerSocialAuthConflictResolved),
    Attribute(AnalyticsEventAttribute{
        .DocString = "Player has resolved an authentication conflict, and that has affected the player's "
                     "authentication record. An authentication conflict is situation where multiple authentication "
                     "sources disagree on which player account is active. The event contents describe the actions "
                     "done to this player to resolve the conflict."}),
    Member(1, Operation),
    Member(2, DeviceIdKey),
    Member(3, SocialIdKey),
    Member(4, OtherPlayerId));

// Accepts any mix of operation and keys; which keys matter is decided only when the description is
// built.
PlayerEventSocialAuthConflictResolved::PlayerEventSocialAuthConflictResolved(ResolutionOperation operation,
                                                                             Nullable<AuthenticationKey> deviceIdKey,
                                                                             Nullable<AuthenticationKey> socialIdKey,
                                                                             EntityId otherPlayerId)
    : Operation(operation),
      DeviceIdKey(std::move(deviceIdKey)),
      SocialIdKey(std::move(socialIdKey)),
      OtherPlayerId(otherPlayerId) {}

std::string PlayerEventSocialAuthConflictResolved::EventDescription() const {
    // Source and destination are the two ends of one migration, each told from its own player's
    // side. OtherPlayerId is therefore the receiver in the source texts ("onto") and the giver in
    // the destination texts ("from"). Swapping the two cases would reverse the direction that is
    // reported.
    switch (Operation) {
        case ResolutionOperation::DeviceMigrationSource:
            return Format(
                "Device removed.\nDevice {0} migrated from this player onto {1}.\nSynchronized with {2} social login.",
                DeviceIdKey, OtherPlayerId, SocialIdKey);
        case ResolutionOperation::DeviceMigrationDestination:
            return Format(
                "Device added.\nDevice {0} migrated to this player from {1}.\nSynchronized with {2} social login.",
                DeviceIdKey, OtherPlayerId, SocialIdKey);
        // The social cases print only the social key and leave out DeviceIdKey, even when it is
        // set.
        case ResolutionOperation::SocialMigrationSource:
            return Format("Social login removed.\nLogin account {0} migrated from this player onto {1}.", SocialIdKey,
                          OtherPlayerId);
        case ResolutionOperation::SocialMigrationDestination:
            return Format("Social login added.\nLogin account {0} migrated to this player from {1}.", SocialIdKey,
                          OtherPlayerId);
    }
    return {};
}

// The tags follow neither the fields nor the constructor: the session token is its first parameter
// but has tag 7.
VANT_CLASS(PlayerEventClientConnected, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerClientConnected),
    Attribute(AnalyticsEventAttribute{
        .DocString = "Client has connected to the server."}),
    Member(1, DeviceId),
    Member(2, DeviceModel),
    Member(3, LogicVersion),
    Member(4, TimeZoneInfo),
    Member(5, Location),
    Member(6, ClientVersion),
    Member(7, SessionToken),
    Member(8, SessionNumber),
    Member(9, AuthKey));

// The parameter type is written Vantor::SessionToken because inside the class the plain name means
// the field.
PlayerEventClientConnected::PlayerEventClientConnected(
    Vantor::SessionToken sessionToken, Nullable<std::string> deviceId, Nullable<std::string> deviceModel,
    int32_t logicVersion, Nullable<PlayerTimeZoneInfo> timeZoneInfo, Nullable<PlayerLocation> location,
    Nullable<std::string> clientVersion, int32_t sessionNumber, Nullable<AuthenticationKey> authKey)
    : DeviceId(std::move(deviceId)),
      DeviceModel(std::move(deviceModel)),
      LogicVersion(logicVersion),
      TimeZoneInfo(timeZoneInfo),
      Location(std::move(location)),
      ClientVersion(std::move(clientVersion)),
      SessionToken(sessionToken),
      SessionNumber(sessionNumber),
      AuthKey(std::move(authKey)) {}

std::string PlayerEventClientConnected::EventDescription() const {
    // Location is tested before it is dereferenced. With logic version 12 and no location the text
    // is "Client version 12 connection from unknown location."
    return Format("Client version {0} connection from {1}.", LogicVersion,
                  Location ? Location->ToString() : "unknown location");
}

// Tags are counted per class: the token is 3 here and 7 in PlayerEventClientConnected.
VANT_CLASS(PlayerEventClientDisconnected, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerClientDisconnected),
    Attribute(AnalyticsEventAttribute{
        .DocString = "The connection from client to the server has been lost."}),
    Member(3, SessionToken));

PlayerEventClientDisconnected::PlayerEventClientDisconnected(Vantor::SessionToken sessionToken)
    : SessionToken(sessionToken) {}

std::string PlayerEventClientDisconnected::EventDescription() const {
    return "Client connection lost.";
}

VANT_CLASS(PlayerEventExperimentAssignment, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerExperimentAssignment),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "Assigned into an Experiment",
        .DocString = "Player has been assigned into an Experiment. The event contents describe the experiment and "
                     "the variant in it."}),
    Member(1, Source),
    Member(2, ExperimentId),
    Member(3, VariantId),
    Member(4, ExperimentAnalyticsId),
    Member(5, VariantAnalyticsId));

// Turns the typed ids into plain strings. A variant id that tests false becomes null, which stands
// for the control group; the explicit Nullable in the other branch gives the conditional a type
// that nullptr converts to.
PlayerEventExperimentAssignment::PlayerEventExperimentAssignment(ChangeSource source,
                                                                 const PlayerExperimentId& experimentId,
                                                                 const ExperimentVariantId& variantId,
                                                                 Nullable<std::string> experimentAnalyticsId,
                                                                 Nullable<std::string> variantAnalyticsId)
    : Source(source),
      ExperimentId(experimentId.Value()),
      VariantId(variantId ? Nullable<std::string>(variantId.Value()) : nullptr),
      ExperimentAnalyticsId(std::move(experimentAnalyticsId)),
      VariantAnalyticsId(std::move(variantAnalyticsId)) {}

std::string PlayerEventExperimentAssignment::EventDescription() const {
    // Must precede the text below, which calls every source other than Admin automatic and would
    // do so for an undefined one too.
    if (!IsDefined(Source)) return {};
    // For an automatic assignment to an experiment "shop" with a null variant this gives
    // "Automatically assigned into shop Experiment control group."
    return Format("{0} assigned into {1} Experiment {2} group.",
                  Source == ChangeSource::Admin ? "Admin" : "Automatically", ExperimentId,
                  VariantId.ValueOr("control"));
}

// Has no members: that the event occurred is all it tells.
VANT_CLASS(PlayerEventDeleted, "Vantor.Core.Player",
    Base(PlayerEventBase), TypeCode(AnalyticsEventCodesCore::PlayerDeleted),
    Attribute(AnalyticsEventAttribute{
        .DisplayName = "Player is Deleted",
        .DocString = "The account of the player has been deleted. As this might be due to a GDPR Data Deletion "
                     "Request, analytics pipeline should delete any personal information assosicated with this "
                     "player."}));

std::string PlayerEventDeleted::EventDescription() const {
    return "Player is deleted.";
}

} // namespace Vantor
