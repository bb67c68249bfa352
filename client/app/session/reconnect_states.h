// The errors with which the game itself closes the connection, in order to get a new session without a word to the
// player.
#pragma once

#include "sdk/connection/supervisor/connection_errors.h"

namespace Client {

struct LocalizationChangedMustReconnectState final : Vantor::TransientError::ReconnectRequired {
    VANT_CONNECTION_STATE_NAME(LocalizationChangedMustReconnectState)
};

struct SocialAuthenticateMustReconnectState final : Vantor::TransientError::ReconnectRequired {
    VANT_CONNECTION_STATE_NAME(SocialAuthenticateMustReconnectState)
};

} // namespace Client
