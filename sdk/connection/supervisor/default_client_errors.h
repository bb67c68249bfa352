// The errors with which the SDK's default client ends a session itself.
#pragma once

#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// A social sign-in has moved the device to another player.
struct SocialAuthenticateForceReconnectConnectionError final : TransientError {
    VANT_CONNECTION_STATE_NAME(SocialAuthenticateForceReconnectConnectionError)
};

struct PlayerChecksumMismatchConnectionError final : TransientError {
    PlayerChecksumMismatchConnectionError(int32_t tickNumber, Shared<const PlayerActionBase> action,
                                          std::string modelDiff)
        : TickNumber(tickNumber), Action(std::move(action)), ModelDiff(std::move(modelDiff)) {}
    VANT_CONNECTION_STATE_NAME(PlayerChecksumMismatchConnectionError)
    PrintedMembers Members() const override;

    int32_t TickNumber;
    /// Null when the tick itself went wrong.
    Shared<const PlayerActionBase> Action;
    std::string ModelDiff;
};

} // namespace Vantor
