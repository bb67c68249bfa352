// The kinds of reward that the corner icon of a cell or a button can announce.
#pragma once

#include "sdk/core/enum.h"

namespace Client {

VANT_ENUM(IndicatorType, None = 0, Diamonds = 1, Coins = 2, GenericReward = 3, Energy = 4, Dot = 5, Experience = 6);

} // namespace Client
