// The pictures that belong to a screen's folder but that the kit's icons and buttons show too: those of event
// currencies and of decorations. The kit knows no screen: the game's top folder answers these through `LinkScreens`,
// and without an answer they are empty.
#pragma once

#include "client/ui/art/sprite.h"
#include "logic/events/event_ids.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/vocabulary.h"

namespace Client::ScreenArt {

Sprite EventCurrencySprite(GameLogic::EventCurrencyId currencyId, const GameLogic::PlayerModel& player);
Sprite DecorationIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player);

} // namespace Client::ScreenArt
