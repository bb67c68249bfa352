// The SDK's events about a player's account and connection. Only the server raises them.
#pragma once

#include <string>

#include "sdk/core/ids/entity_id.h"
#include "sdk/features/analytics/analytics_event.h"
#include "sdk/model/player/player_account.h"

namespace Vantor {

// Declarations are enough here, since the constructor below takes both ids by reference. Its
// definition reads their values and needs the full types.
struct ExperimentVariantId;
struct PlayerExperimentId;

// A change of name, with who made it. Null is allowed for the old and for the new name.
struct PlayerEventNameChanged final : PlayerEventBase {
    VANT_NESTED_ENUM(ChangeSource, Player = 0, Admin = 1);

    ChangeSource Source = ChangeSource::Player;
    Nullable<std::string> OldName;
    Nullable<std::string> NewName;

    // Has to be spelled out, because declaring the other constructor suppresses the implicit one.
    PlayerEventNameChanged() = default;
    PlayerEventNameChanged(ChangeSource source, Nullable<std::string> oldName, Nullable<std::string> newName);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventNameChanged);

// The code and the source belong together: a data deletion request needs a confirmation code, and
// a deauthorization request must not have one. The constructor with arguments throws otherwise.
struct PlayerEventFacebookAuthenticationRevoked final : PlayerEventBase {
    VANT_NESTED_ENUM(RevocationSource, DataDeletionRequest = 0, DeauthorizationRequest = 1);

    Nullable<std::string> ConfirmationCode;
    RevocationSource Source = RevocationSource::DataDeletionRequest;

    // Checks nothing and leaves a data deletion request with a null code, a pair that the other
    // constructor refuses, so the fields are to be filled afterwards.
    PlayerEventFacebookAuthenticationRevoked() = default;
    PlayerEventFacebookAuthenticationRevoked(RevocationSource source, Nullable<std::string> confirmationCode);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventFacebookAuthenticationRevoked);

// One player's side of a login that moved between two accounts. The operation tells both what
// moved, a device or a social login, and whether this player lost or gained it.
struct PlayerEventSocialAuthConflictResolved final : PlayerEventBase {
    VANT_NESTED_ENUM(ResolutionOperation, DeviceMigrationSource = 0, DeviceMigrationDestination = 1, SocialMigrationSource = 2, SocialMigrationDestination = 3);

    ResolutionOperation Operation = ResolutionOperation::DeviceMigrationSource;
    Nullable<AuthenticationKey> DeviceIdKey;
    // Used in the text of all four operations, whereas DeviceIdKey appears only in the two device
    // ones.
    Nullable<AuthenticationKey> SocialIdKey;
    // The account that received the login for a source operation, and the one that gave it up for
    // a destination operation.
    EntityId OtherPlayerId;

    PlayerEventSocialAuthConflictResolved() = default;
    PlayerEventSocialAuthConflictResolved(ResolutionOperation operation, Nullable<AuthenticationKey> deviceIdKey,
                                          Nullable<AuthenticationKey> socialIdKey, EntityId otherPlayerId);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventSocialAuthConflictResolved);

struct PlayerEventClientConnected final : PlayerEventBase {
    Nullable<std::string> DeviceId;
    Nullable<std::string> DeviceModel;
    int32_t LogicVersion = 0;
    Nullable<PlayerTimeZoneInfo> TimeZoneInfo;
    // Null when the location is not known, which the description then says.
    Nullable<PlayerLocation> Location;
    Nullable<std::string> ClientVersion;
    // The qualified type is needed because the field has the same name and hides it within the
    // class.
    Vantor::SessionToken SessionToken;
    int32_t SessionNumber = 0;
    Nullable<AuthenticationKey> AuthKey;

    PlayerEventClientConnected() = default;
    PlayerEventClientConnected(Vantor::SessionToken sessionToken, Nullable<std::string> deviceId,
                               Nullable<std::string> deviceModel, int32_t logicVersion,
                               Nullable<PlayerTimeZoneInfo> timeZoneInfo, Nullable<PlayerLocation> location,
                               Nullable<std::string> clientVersion, int32_t sessionNumber,
                               Nullable<AuthenticationKey> authKey);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventClientConnected);

struct PlayerEventClientDisconnected final : PlayerEventBase {
    Vantor::SessionToken SessionToken;

    PlayerEventClientDisconnected() = default;
    // Explicit, so that a bare token never turns into an event by implicit conversion.
    explicit PlayerEventClientDisconnected(Vantor::SessionToken sessionToken);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventClientDisconnected);

/// The control group has no variant.
struct PlayerEventExperimentAssignment final : PlayerEventBase {
    // Separate from the enum of the same name in PlayerEventNameChanged: 0 means an automatic
    // assignment here and the player there.
    VANT_NESTED_ENUM(ChangeSource, AutomaticAssign = 0, Admin = 1);

    ChangeSource Source = ChangeSource::AutomaticAssign;
    Nullable<std::string> ExperimentId;
    // Null for the control group, which the description prints as "control".
    Nullable<std::string> VariantId;
    // The two analytics ids are stored as given and play no part in the description.
    Nullable<std::string> ExperimentAnalyticsId;
    Nullable<std::string> VariantAnalyticsId;

    PlayerEventExperimentAssignment() = default;
    PlayerEventExperimentAssignment(ChangeSource source, const PlayerExperimentId& experimentId,
                                    const ExperimentVariantId& variantId, Nullable<std::string> experimentAnalyticsId,
                                    Nullable<std::string> variantAnalyticsId);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventExperimentAssignment);

// Without fields the implicit default constructor is all it needs.
struct PlayerEventDeleted final : PlayerEventBase {
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerEventDeleted);

} // namespace Vantor
