// The seeded generator behind every random decision of the game rules. Its state is saved with the player and the
// server draws the same numbers, so the arithmetic and the number of draws of each operation must never change.
#pragma once

#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/math/fixed_point.h"
#include "sdk/serialization/declare.h"

namespace Vantor {

class RandomPCG {
    VANT_DECLARE_FRIEND(RandomPCG);

public:
    /// State 0, which is not the same as seed 0.
    constexpr RandomPCG() = default;
    constexpr explicit RandomPCG(uint64_t seed) : _state((seed + Increment) * Multiplier + Increment) {}

    static constexpr RandomPCG CreateFromSeed(uint64_t seed) { return RandomPCG(seed); }
    /// Seeded from the `EntropySource`, so only for what the server does not replay.
    static RandomPCG CreateNew();

    uint32_t NextUInt();
    /// Never negative.
    int32_t NextInt() { return static_cast<int32_t>(NextUInt() >> 1); }
    /// Draws even for a bound of 1. A bound below 1 throws without drawing.
    int32_t NextInt(int32_t maxExclusive);
    uint64_t NextULong();
    /// Never negative.
    int64_t NextLong() { return static_cast<int64_t>(NextULong() >> 1); }
    /// In [0, 1]: rounding can reach 1.
    float NextFloat() { return static_cast<float>(NextUInt()) * 0x1p-32F; }
    /// In [0, 1).
    double NextDouble() { return NextUInt() * 0x1p-32; }
    bool NextBool() { return (NextUInt() >> 31) != 0; }

    /// Draws once per weight; -1 if there are none. Throws if the first weight, or any running total, is not positive.
    int32_t GetWeightedIndex(std::span<const int32_t> weights);
    int32_t GetWeightedIndex(std::span<const F32> weights);

    /// One element of a list, with one draw. An empty list gives a default value without drawing.
    template <std::ranges::random_access_range List>
    std::ranges::range_value_t<List> Choice(const List& list) {
        if (std::ranges::empty(list)) return {};
        return std::ranges::begin(list)[NextInt(static_cast<int32_t>(std::ranges::size(list)))];
    }

    /// One element of a sequence, with one draw per element. The name differs from `Choice` so that a change of
    /// container cannot change the draws.
    template <std::ranges::input_range Sequence>
    std::ranges::range_value_t<Sequence> ReservoirChoice(Sequence&& sequence) {
        std::ranges::range_value_t<Sequence> chosen{};
        int32_t seen = 0;
        for (auto&& element : sequence) {
            if (NextInt(++seen) == 0) chosen = element;
        }
        return chosen;
    }

    /// Fills the positions from the first up. `ShuffleList` fills them from the last down, and the results differ.
    template <std::ranges::random_access_range List>
    void ShuffleInPlace(List&& list) {
        const auto first = std::ranges::begin(list);
        const auto count = static_cast<int32_t>(std::ranges::size(list));
        for (int32_t i = 0; i < count - 1; ++i) std::ranges::iter_swap(first + i, first + i + NextInt(count - i));
    }

    friend constexpr bool operator==(const RandomPCG&, const RandomPCG&) = default;
    constexpr int32_t GetHashCode() const { return FoldHashCode(_state); }
    std::string ToString() const;

private:
    static constexpr uint64_t Multiplier = 6364136223846793005;
    static constexpr uint64_t Increment = 1442695040888963407;

    uint64_t _state = 0;
};

template <std::ranges::random_access_range List>
void ShuffleList(List&& list, RandomPCG& random) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int32_t>(std::ranges::size(list)); count > 1; --count) {
        std::ranges::iter_swap(first + random.NextInt(count), first + (count - 1));
    }
}

/// A copy of the elements, put through `ShuffleList`.
template <std::ranges::input_range Sequence>
std::vector<std::ranges::range_value_t<Sequence>> Shuffle(Sequence&& source, RandomPCG& random) {
    std::vector<std::ranges::range_value_t<Sequence>> shuffled;
    for (auto&& element : source) shuffled.push_back(element);
    ShuffleList(shuffled, random);
    return shuffled;
}

} // namespace Vantor
