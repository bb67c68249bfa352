// A weighted coin that needs no state: the same key and roll always land on the same side.
#pragma once

#include <cstdint>

namespace Vantor::KeyedStableWeightedCoinflip {

constexpr bool FlipACoin(uint32_t key, int32_t rollId, int32_t trueWeightPermille) {
    constexpr uint32_t RollSpreader = 0x9E3779B1;
    constexpr uint32_t Mixer = 0x5BD1E995;
    uint32_t hash = (static_cast<uint32_t>(rollId) * RollSpreader) ^ key;
    hash = (hash ^ (hash >> 16)) * Mixer;
    hash = (hash ^ (hash >> 16)) * Mixer;
    return static_cast<int32_t>(hash % 1000) < trueWeightPermille;
}

} // namespace Vantor::KeyedStableWeightedCoinflip
