// Turns experience into player levels, one at a time.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic::MasterFunctions {

bool CanPlayerLevelUp(const PlayerModel& player);
/// Of the level's rewards only the items are given, one of each whatever the amount. Does nothing unless the player
/// can level up.
void DoPlayerLevelUp(PlayerModel& player);

} // namespace GameLogic::MasterFunctions
