// The player model's clock, for every countdown that shows the state of the game. Both throw outside a session.
#pragma once

#include "sdk/core/time/vant_time.h"

namespace Client::Timer {

/// The time of the model's current tick.
Vantor::VantTime StrictLogicTime();
/// Runs on smoothly between two ticks, and never further than the next one.
Vantor::VantTime EstimatedLogicTime();

} // namespace Client::Timer
