/*
 * Reads the session's player model for its tick time, and adds the time since that tick for a
 * smoother estimate.
 */
#include "client/app/time/timer.h"

#include <algorithm>

#include "client/app/session/vantor_client.h"
#include "logic/player/player_model.h"

namespace Client::Timer {

using Vantor::VantDuration;
using Vantor::VantTime;

VantTime StrictLogicTime() {
    return VantorClient::PlayerModel()->CurrentTime();
}

VantTime EstimatedLogicTime() {
    constexpr VantDuration OneTick = VantDuration::FromMilliseconds(1000 / GameLogic::PlayerModel::GameTicksPerSecond);
    const VantDuration sinceTick = VantorClient::PlayerContext()->GetAccumulatedTimeSinceLastTick();
    // When a tick comes late, the clamp holds the estimate at one tick ahead.
    return StrictLogicTime() + std::clamp(sinceTick, VantDuration::Zero, OneTick);
}

} // namespace Client::Timer
