// The icons of decorations: `decorations/<asset pack>`, or else a fallback, with a warning.
#pragma once

#include "client/ui/art/sprite.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/vocabulary.h"

namespace Client::DecorationsLibrary {

Sprite GetIcon(GameLogic::DecorationId decorationId, const GameLogic::PlayerModel& player);

} // namespace Client::DecorationsLibrary
