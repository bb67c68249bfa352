/*
 * Steps a 64-bit state by multiply-and-add and derives each 32-bit output from the state before
 * the step. The other draws all go through `NextUInt`, so the number of those calls fixes the
 * sequence.
 */
#include "sdk/core/random/random_pcg.h"

#include <functional>

#include "sdk/core/exceptions.h"
#include "sdk/core/random/entropy_source.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Chooses in one pass: each weight takes over the choice with a chance of about weight / running
// total. With weights 2, 3 and 5, the last wins on NextInt(10) < 5; the middle needs NextInt(5) <
// 3 and then must survive that, so 3/5 * 1/2 = 3/10. A zero weight after a positive one still
// draws but cannot win.
template <class Weight, class Projection>
int32_t DrawWeightedIndex(RandomPCG& random, std::span<const Weight> weights, Projection toInteger) {
    int32_t total = 0;
    int32_t chosen = -1;
    for (int32_t index = 0; index < std::ssize(weights); ++index) {
        const int32_t weight = std::invoke(toInteger, weights[index]);
        total += weight;
        if (random.NextInt(total) < weight) chosen = index;
    }
    return chosen;
}

} // namespace

VANT_CLASS(RandomPCG, "Vantor.Core",
    Member(1, _state));

RandomPCG RandomPCG::CreateNew() {
    return RandomPCG(EntropySource::Current().NextUInt64());
}

uint32_t RandomPCG::NextUInt() {
    const uint64_t old = _state;
    _state = old * Multiplier + Increment;
    const auto mixed = static_cast<uint32_t>((old ^ (old >> 18)) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    // Not a true rotation: the halves are added, which doubles the value at rotation 0. The server does the same.
    return (mixed << ((32 - rotation) % 32)) + (mixed >> rotation);
}

int32_t RandomPCG::NextInt(int32_t maxExclusive) {
    if (maxExclusive <= 0) throw ArgumentException("Argument must be greater than zero", "maxExclusive");
    return NextInt() % maxExclusive;
}

uint64_t RandomPCG::NextULong() {
    // Separate statements fix the order, high half first; operands of a single expression could be
    // evaluated either way round.
    const uint64_t high = NextUInt();
    const uint64_t low = NextUInt();
    return high << 32 | low;
}

int32_t RandomPCG::GetWeightedIndex(std::span<const int32_t> weights) {
    return DrawWeightedIndex(*this, weights, std::identity());
}

int32_t RandomPCG::GetWeightedIndex(std::span<const F32> weights) {
    return DrawWeightedIndex(*this, weights, &F32::Raw);
}

std::string RandomPCG::ToString() const {
    return Format("RandomPCG({0})", _state);
}

} // namespace Vantor
