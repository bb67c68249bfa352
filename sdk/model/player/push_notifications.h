// The tokens with which the server reaches a player's devices. A token belongs to one device at most.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/nullable.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

struct PlayerDevicePushNotifications {
    Nullable<std::string> FirebaseMessagingToken;

    bool IsEmpty() const { return !FirebaseMessagingToken.HasValue(); }
};
VANT_DECLARE(PlayerDevicePushNotifications);

class PlayerPushNotifications {
public:
    std::vector<std::string> GetFirebaseMessagingTokens() const;
    bool HasFirebaseMessagingToken(std::string_view deviceId, std::string_view token) const;
    /// Takes the token away from any device that has it.
    void SetFirebaseMessagingToken(const std::string& deviceId, const std::string& token);
    void RemoveFirebaseMessagingToken(std::string_view token);

    PlayerDevicePushNotifications& EnsureHasDevice(const std::string& deviceId);
    bool RemoveDevice(std::string_view deviceId);

private:
    VANT_DECLARE_FRIEND(PlayerPushNotifications);

    OrderedDictionary<std::string, PlayerDevicePushNotifications> _devices;
};

} // namespace Vantor
