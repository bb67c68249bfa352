// The ways in which a player can prove who they are, and what the model remembers of each.
#pragma once

#include <string>

#include "sdk/core/collections/key_hash.h"
#include "sdk/core/enum.h"
#include "sdk/core/nullable.h"
#include "sdk/core/time/vant_time.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

VANT_ENUM(AuthenticationPlatform,
    DeviceId = 0,
    Development = 1,
    GooglePlay = 2,
    GameCenter = 3,
    GoogleSignIn = 4,
    SignInWithApple = 5,
    FacebookLogin = 6,
    SignInWithAppleTransfer = 7,
    GameCenter2020 = 8,
    GameCenter2020UAGT = 9,
    ZelvaroId = 10);

/// A platform and that platform's id for the player.
struct AuthenticationKey {
    AuthenticationPlatform Platform = AuthenticationPlatform::DeviceId;
    Nullable<std::string> Id;

    bool operator==(const AuthenticationKey&) const = default;
    size_t GetHashCode() const { return CombineHashes(Platform, Id); }
    std::string ToString() const;
};
VANT_DECLARE(AuthenticationKey);

struct PlayerAuthEntry {
    VantTime AttachedAt;
};
VANT_DECLARE(PlayerAuthEntry);

struct PlayerAttachedDevice {
    Nullable<std::string> DeviceId;
    Nullable<std::string> DeviceModel;
    VantTime AttachedAt;
};
VANT_DECLARE(PlayerAttachedDevice);

} // namespace Vantor
