// What identifies a session and describes the client at its other end. The player model keeps these, and the session
// protocol carries them.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/enum.h"
#include "sdk/core/time/vant_duration.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

VANT_ENUM(ClientPlatform, Unknown = 0, iOS = 1, Android = 2);
VANT_ENUM(ClientAppPauseStatus, Running = 0, Paused = 1, Unpausing = 2);

struct SessionToken {
    uint64_t Value = 0;

    static SessionToken CreateRandom();

    bool operator==(const SessionToken&) const = default;
    std::string ToString() const;
};
VANT_DECLARE(SessionToken);

/// What the server tells the model about its own settings.
struct ServerOptions {
    VantDuration DeletionRequestSafetyDelay;
};
VANT_DECLARE(ServerOptions);

} // namespace Vantor
