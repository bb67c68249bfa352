// Rolls that depend on the time alone, and leave the player's generator as it is.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/random/random_pcg.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic::TimeBasedRandom {

constexpr RandomPCG GetRandomWithSeed(uint64_t seed) {
    return RandomPCG::CreateFromSeed(seed);
}

constexpr RandomPCG GetRandom(VantTime timestamp) {
    constexpr int64_t SeedMask = INT32_MAX;
    return GetRandomWithSeed(timestamp.MillisecondsSinceEpoch & SeedMask);
}

inline int32_t Roll(VantTime timestamp, int32_t exclusiveMax) {
    return GetRandom(timestamp).NextInt(exclusiveMax);
}

} // namespace GameLogic::TimeBasedRandom
