// Chance for what is only seen, never replayed. The rules draw from their own seeded generators.
#pragma once

#include <cstdint>

namespace Engine::Random {

/// Uniform from `min` to `max`.
float Range(float min, float max);
/// Uniform from `min` up to but excluding `end`; `min` when that range is empty.
int Range(int min, int end);

/// Makes the following draws repeatable.
void Seed(uint32_t seed);

} // namespace Engine::Random
