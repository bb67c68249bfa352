// The game's sound effects, one for each name that the game plays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/synth.h"

namespace Sounds {

struct Recipe {
    std::string Name;
    std::function<Buffer()> Make;
};

constexpr int EffectRate = 44100;

std::vector<Recipe> Effects();

} // namespace Sounds
