// The SDK's actions on a player's push-notification tokens.
#pragma once

#include <string>

#include "sdk/model/actions/player_action.h"

namespace Vantor {

/// Gives the token to the device of the current session.
struct PlayerAddFirebaseMessagingToken final : PlayerActionCore<IPlayerModelBase> {
    /// In UTF-16 code units.
    static constexpr int32_t MaxTokenLength = 256;

    Nullable<std::string> Token;

    PlayerAddFirebaseMessagingToken() = default;
    explicit PlayerAddFirebaseMessagingToken(Nullable<std::string> token) : Token(std::move(token)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerAddFirebaseMessagingToken);

/// Forgets a token that the server has found to be dead.
struct PlayerServerCleanupRemoveFirebaseMessagingToken final : PlayerSynchronizedServerActionCore<IPlayerModelBase> {
    Nullable<std::string> Token;

    PlayerServerCleanupRemoveFirebaseMessagingToken() = default;
    explicit PlayerServerCleanupRemoveFirebaseMessagingToken(std::string token) : Token(std::move(token)) {}
    VantActionResult Execute(IPlayerModelBase& player, bool commit) const override;
};
VANT_DECLARE(PlayerServerCleanupRemoveFirebaseMessagingToken);

} // namespace Vantor
