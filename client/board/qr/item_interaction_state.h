// What a test that reads an item's code learns about taps on it.
#pragma once

#include "sdk/core/enum.h"

namespace Client {

/// Nothing sets `OnCooldown`; it is in the codes' vocabulary all the same.
VANT_ENUM(ItemInteractionState, NoInteraction = 0, CanBeActivated = 1, OnCooldown = 2);

} // namespace Client
