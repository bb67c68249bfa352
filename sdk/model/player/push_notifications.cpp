/*
 * Keeps a player's messaging tokens in a dictionary keyed by device id, where an entry holds one
 * token or none. Setting a token first removes it from wherever it is held, and that lets the
 * removal stop at the first match. Lookups treat an unknown device as one without the token.
 */
#include "sdk/model/player/push_notifications.h"

#include "sdk/serialization/table.h"

namespace Vantor {

VANT_CLASS(PlayerDevicePushNotifications, "Vantor.Core.Player",
    Member(1, FirebaseMessagingToken, Hide));

VANT_CLASS(PlayerPushNotifications, "Vantor.Core.Player",
    Member(1, _devices));

std::vector<std::string> PlayerPushNotifications::GetFirebaseMessagingTokens() const {
    std::vector<std::string> tokens;
    for (const PlayerDevicePushNotifications& device : _devices.Values()) {
        if (device.FirebaseMessagingToken) tokens.push_back(*device.FirebaseMessagingToken);
    }
    return tokens;
}

bool PlayerPushNotifications::HasFirebaseMessagingToken(std::string_view deviceId, std::string_view token) const {
    const PlayerDevicePushNotifications* device = _devices.TryGetValue(deviceId);
    return device && device->FirebaseMessagingToken == token;
}

// If the token sits on device A and is set for B, A's entry goes and B's is found or created. The
// removal must come first: run afterwards, it could delete the entry just written.
void PlayerPushNotifications::SetFirebaseMessagingToken(const std::string& deviceId, const std::string& token) {
    RemoveFirebaseMessagingToken(token);
    EnsureHasDevice(deviceId).FirebaseMessagingToken = token;
}

void PlayerPushNotifications::RemoveFirebaseMessagingToken(std::string_view token) {
    for (const auto& [deviceId, device] : _devices) {
        if (device.FirebaseMessagingToken != token) continue;
        // The token is all that an entry holds.
        _devices.Remove(deviceId);
        // Leaving at once also matters because the removal changes the dictionary that the loop is
        // walking.
        return;
    }
}

PlayerDevicePushNotifications& PlayerPushNotifications::EnsureHasDevice(const std::string& deviceId) {
    return _devices.GetOrAdd(deviceId);
}

bool PlayerPushNotifications::RemoveDevice(std::string_view deviceId) {
    return _devices.Remove(deviceId);
}

} // namespace Vantor
