// What a flush carries in place of a server action that the client has executed. Markers are never staged.
#pragma once

#include "sdk/model/actions/player_action.h"

namespace Vantor {

struct PlayerSynchronizedServerActionMarker final : PlayerActionCore<IPlayerModelBase> {
    int32_t TrackingId = 0;

    PlayerSynchronizedServerActionMarker() = default;
    explicit PlayerSynchronizedServerActionMarker(int32_t trackingId) : TrackingId(trackingId) {}

    /// Fails, since the server has to execute the action that it stands for.
    VantActionResult Execute(IPlayerModelBase&, bool) const override { return VantActionResult::UnknownError; }
};
VANT_DECLARE(PlayerSynchronizedServerActionMarker);

struct PlayerUnsynchronizedServerActionMarker final : PlayerActionCore<IPlayerModelBase> {
    int32_t TrackingId = 0;
    Shared<const PlayerActionBase> ClientExecutedAction;

    PlayerUnsynchronizedServerActionMarker() = default;
    explicit PlayerUnsynchronizedServerActionMarker(int32_t trackingId) : TrackingId(trackingId) {}

    /// Succeeds, since the server has already executed the action that it stands for.
    VantActionResult Execute(IPlayerModelBase&, bool) const override { return VantActionResult::Success; }
};
VANT_DECLARE(PlayerUnsynchronizedServerActionMarker);

} // namespace Vantor
