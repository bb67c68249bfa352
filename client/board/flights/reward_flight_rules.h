// Which HUD element a reward flies to, and in how many pieces.
#pragma once

#include "client/board/flights/flight_control.h"

namespace Client::RewardFlightRules {

/// On the board, an item that is collected for a currency counts as that currency.
RewardCategory ToCategory(const GameLogic::PlayerReward* reward, bool onTheBoard);

int ChunksCount(const GameLogic::PlayerReward& reward);

} // namespace Client::RewardFlightRules
