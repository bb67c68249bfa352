// The game's music: five themes of the story, and in-game tracks in two versions each, one for the house and one for
// the board, which share their notes and their length so that the game can fade from one into the other.
#pragma once

#include <vector>

#include "tools/sounds/effects.h"

namespace Sounds {

constexpr int MusicRate = 22050;

std::vector<Recipe> Music();

} // namespace Sounds
