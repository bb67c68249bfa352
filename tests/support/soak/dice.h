// The soak's own chance, apart from the player's. As in the rules, no statement rolls twice: compilers order the
// arguments of a call differently, and every build must play the same game.
#pragma once

#include <initializer_list>
#include <iterator>
#include <ranges>

#include "sdk/core/random/random_pcg.h"

namespace GameLogic {

class Dice {
public:
    explicit Dice(uint64_t seed) : _random(Vantor::RandomPCG::CreateFromSeed(seed)) {}

    int32_t Below(int32_t limit) { return _random.NextInt(limit); }
    bool OneIn(int32_t count) { return Below(count) == 0; }

    /// A default value when there is nothing to pick from.
    template <class Range>
    auto Pick(Range&& range) {
        using Element = std::remove_cvref_t<decltype(*std::begin(range))>;
        const auto count = static_cast<int32_t>(std::ranges::distance(range));
        return count == 0 ? Element{} : Element(*std::ranges::next(std::begin(range), Below(count)));
    }
    template <class T>
    T Pick(std::initializer_list<T> values) {
        return Pick(std::ranges::subrange(values));
    }

private:
    Vantor::RandomPCG _random;
};

} // namespace GameLogic
