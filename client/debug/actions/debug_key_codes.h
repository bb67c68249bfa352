// The hotkeys that developer actions bind: the engine's key codes, which for letters and digits are the character's
// code.
#pragma once

#include <cstdint>

namespace Client::DebugKeyCodes {

inline constexpr int32_t AddCurrency = 'c';
inline constexpr int32_t DeductCurrency = 'v';
inline constexpr int32_t AddExperience = 'x';
inline constexpr int32_t AddEnergy = 'i';
inline constexpr int32_t DeductEnergy = 'o';
inline constexpr int32_t RandomizeAndReconstructBoard = 'm';
inline constexpr int32_t RandomizeBoard = 'n';
inline constexpr int32_t UnlockGardenRight = '1';
inline constexpr int32_t UnlockWaterGarden = '2';
inline constexpr int32_t UnlockGarage = '3';
inline constexpr int32_t UnlockBeachRight = '4';
inline constexpr int32_t SkipTime15Minutes = 's';
inline constexpr int32_t SkipTime30Minutes = 'd';
inline constexpr int32_t SkipTime60Minutes = 'f';

static_assert(AddCurrency == 99 && SkipTime60Minutes == 102 && UnlockGardenRight == 49);

} // namespace Client::DebugKeyCodes
