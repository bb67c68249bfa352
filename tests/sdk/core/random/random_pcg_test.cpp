/*
 * Freezes the number sequences of RandomPCG and the outcome of a keyed coinflip, so that a given
 * seed keeps giving the same results. Besides values, the tests pin how many draws each operation
 * takes, since one draw more or less would shift every later result from that generator. They
 * measure this by comparing generator states with AfterDraws.
 */
#include "sdk/core/random/random_pcg.h"

#include <gmock/gmock.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/random/keyed_coinflip.h"
#include "tests/support/sdk/seeded_entropy.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Gives the state that seed 42 reaches after count plain draws, a yardstick for what another
// operation has consumed.
RandomPCG AfterDraws(int count) {
    RandomPCG random(42);
    for (int i = 0; i < count; ++i) random.NextUInt();
    return random;
}

TEST(RandomPCG, SequenceIsFrozen) {
    EXPECT_EQ(RandomPCG(0).ToString(), "RandomPCG(1876011003808476466)");
    EXPECT_EQ(RandomPCG().NextUInt(), 0U);

    RandomPCG random(42);
    EXPECT_EQ(random.NextULong(), uint64_t{3270867926} << 32 | 1795671209);
    EXPECT_EQ(random.NextInt(1000), 717);
    // One 32-bit draw divided by 2^32, so the result is below 1.
    EXPECT_EQ(random.NextDouble(), 1143034755 / 0x1p32);

    // Long enough to meet rotation 0, where this generator departs from a true rotation.
    random = RandomPCG(42);
    uint32_t sum = 0;
    for (int i = 0; i < 1000; ++i) sum += random.NextUInt();
    EXPECT_EQ(sum, 2674685729U);
}

TEST(RandomPCG, EachOperationMakesItsFixedNumberOfDraws) {
    RandomPCG random(42);
    // Refused arguments, empty lists and a shuffle of a single item leave the state untouched.
    EXPECT_THROW(random.NextInt(0), ArgumentException);
    EXPECT_THROW(random.GetWeightedIndex(std::vector{0, 5}), ArgumentException);
    EXPECT_EQ(random.GetWeightedIndex(std::vector<int32_t>()), -1);
    EXPECT_EQ(random.Choice(std::vector<int>()), 0);
    random.ShuffleInPlace(std::vector{1});
    EXPECT_EQ(random, AfterDraws(0));

    // A draw is spent although 0 is the only possible result. From here the expected counts are
    // running totals: 1, then 2 more for the weighted index, 1 for Choice, and 3 for
    // ReservoirChoice over three items.
    EXPECT_EQ(random.NextInt(1), 0);
    EXPECT_EQ(random, AfterDraws(1));
    EXPECT_EQ(random.GetWeightedIndex(std::vector{F32::Half, F32::Zero}), 0);
    EXPECT_EQ(random, AfterDraws(3));
    random.Choice(std::vector{1, 2, 3});
    EXPECT_EQ(random, AfterDraws(4));
    EXPECT_NE(random.ReservoirChoice(std::vector{1, 2, 3}), 0);
    EXPECT_EQ(random, AfterDraws(7));
}

TEST(RandomPCG, WeightedIndicesAndShufflesAreFrozen) {
    RandomPCG random(42);
    std::vector<int32_t> indices(8);
    // Index 1 has weight 0 and so must not turn up.
    for (int32_t& index : indices) index = random.GetWeightedIndex(std::vector{3, 0, 5, 2});
    EXPECT_THAT(indices, ElementsAre(0, 0, 2, 2, 2, 2, 3, 2));

    std::vector list{0, 1, 2, 3, 4, 5};
    random = RandomPCG(42);
    EXPECT_THAT(Shuffle(list, random), ElementsAre(2, 0, 3, 5, 4, 1));
    RandomPCG(42).ShuffleInPlace(list);
    EXPECT_THAT(list, ElementsAre(1, 5, 3, 4, 2, 0));
}

TEST(RandomPCG, FreshSeedsComeFromTheCurrentEntropySource) {
    const auto seeded = [] {
        // The entropy source exists only during this call, so both calls start from the same
        // seeded source. Outside the lambda, successive generators must differ.
        const SeededEntropy entropy;
        return RandomPCG::CreateNew();
    };
    EXPECT_EQ(seeded(), seeded());
    EXPECT_NE(RandomPCG::CreateNew(), RandomPCG::CreateNew());
}

TEST(KeyedCoinflip, LandsTrueOnlyAboveItsFrozenThreshold) {
    // The first two arguments fix the outcome's threshold: 484 still lands false, 485 lands true.
    EXPECT_FALSE(KeyedStableWeightedCoinflip::FlipACoin(0xDEADBEEF, -7, 484));
    EXPECT_TRUE(KeyedStableWeightedCoinflip::FlipACoin(0xDEADBEEF, -7, 485));
}

} // namespace
} // namespace Vantor
