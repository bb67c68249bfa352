// The pictures of event currencies: `event_currencies/<asset pack>`, or else a fallback, with a warning.
#pragma once

#include "client/ui/art/sprite.h"
#include "logic/events/event_ids.h"

namespace Client::EventCurrencyLibrary {

Sprite GetSprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player);

} // namespace Client::EventCurrencyLibrary
