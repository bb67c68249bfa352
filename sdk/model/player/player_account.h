// The history and standing of a player's account: when it was made, how it has logged in, and whether it is to be
// deleted.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/model/player/authentication.h"
#include "sdk/model/player/player_location.h"
#include "sdk/model/player/session_facts.h"

namespace Vantor {

/// Bit 0 is set in the statuses that mean "scheduled".
VANT_ENUM(PlayerDeletionStatus,
    None = 0,
    ScheduledByAdmin = 1,
    Deleted = 2,
    ScheduledByUser = 5,
    ScheduledBySystem = 9);

constexpr bool IsScheduled(PlayerDeletionStatus status) {
    return (static_cast<int32_t>(status) & 1) != 0;
}

VANT_ENUM(LanguageSelectionSource,
    AccountCreationAutomatic = 0,
    ServerSideAutomatic = 1,
    UserDeviceAutomatic = 2,
    UserSelected = 3);

struct PlayerLoginEvent {
    VantTime Timestamp;
    Nullable<std::string> DeviceId;
    Nullable<std::string> DeviceModel;
    Nullable<std::string> ClientVersion;
    Nullable<PlayerLocation> Location;
    Nullable<Vantor::AuthenticationKey> AuthenticationKey;
    Nullable<std::string> IpAddress;
    Vantor::ClientPlatform ClientPlatform = Vantor::ClientPlatform::Unknown;
};
VANT_DECLARE(PlayerLoginEvent);

struct PlayerStatisticsBase {
    virtual ~PlayerStatisticsBase() = default;

    VantTime CreatedAt;
    VantTime LastLoginAt;
    int32_t TotalLogins = 0;
    int32_t TotalDesyncs = 0;
    Nullable<std::string> InitialClientVersion;
    Nullable<std::string> LastClientVersion;
};
VANT_DECLARE(PlayerStatisticsBase);

struct PlayerStatisticsCore : PlayerStatisticsBase {};
VANT_DECLARE(PlayerStatisticsCore);

} // namespace Vantor
