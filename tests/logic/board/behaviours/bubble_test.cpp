/*
 * Checks what a bubble does to the item inside it, and how likely a bubble or a booster is to
 * appear. The spawn logic draws its random numbers from the time, so the tests step through
 * milliseconds and get the same rolls on each run.
 */
#include "logic/board/behaviours/bubble.h"
#include "logic/board/producers/time_based_random.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class BubbleTest : public ItemTest {
protected:
    // Lamp_01 sets its own duration, price and odds, Lamp_02 only its odds, and the wood items
    // nothing, so they show the defaults.
    BubbleTest() {
        Define(Booster_01);
        Define(Lamp_01, {.Bubble = From(BubbleFeaturesSource{None, Seconds(30), Currencies::Coins, 7, 40, None})});
        Define(Lamp_02, {.Bubble = From(BubbleFeaturesSource{.SpawnOdds = 15})});
        AddChain(Config(), "Wood", {Wood_01, Wood_02});
    }

    /// The number of the rolls from 0 to 99 that bring a bubble.
    int32_t WinningRolls(ItemType type, bool isDiscovered, int32_t bubbles, int32_t chance) {
        // The 2000 times repeat many rolls, and the set counts each winning roll once, so the
        // result is the threshold in effect.
        OrderedSet<int32_t> rolls;
        for (VantTime time = Start; time < After(2); time += Millis(1)) {
            if (BubbleSpawnLogic::ShouldSpawn(Definition(type), isDiscovered, bubbles, chance, time, 0)) {
                rolls.Add(TimeBasedRandom::Roll(time, 100));
            }
        }
        return rolls.Count();
    }
};

TEST_F(BubbleTest, AnItemInABubbleIsOutOfPlayUntilItIsOpened) {
    MergeItem item = Make(Wood_01, Visible, true);
    EXPECT_FALSE(item.SupportsMerge() || item.CanBeSold(Config()));
    EXPECT_EQ(item.Bubble().GetBubbleOpenCost(), MergeItem::Price(Currencies::Diamonds, 1000));
    EXPECT_EQ(item.Bubble().GetBubbleReplacementItem()->ConfigKey, BronzeCoin_03);
    item.Bubble().RemoveItemFromBubble();
    EXPECT_TRUE(item.SupportsMerge() && item.CanBeSold(Config()));

    const MergeItem lamp = Make(Lamp_01, Visible, true);
    EXPECT_EQ(lamp.Bubble().GetBubbleEndTime(), After(30));
    EXPECT_EQ(lamp.Bubble().GetBubbleOpenCost(), MergeItem::Price(Currencies::Coins, 7));
    EXPECT_EQ(lamp.Bubble().GetBubbleReplacementItem(), nullptr);
}

// Up to three items leave the full 40, and each further one takes 10 away: four give 30, seven
// give 0, and eight do not go below that.
TEST_F(BubbleTest, TheOddsFadeWithLastLevelItemsOnTheBoard) {
    std::vector<int32_t> odds;
    for (int32_t count = 2; count <= 8; ++count)
        odds.push_back(BubbleSpawnLogic::OddsToSpawnBubble(Definition(Lamp_01), count));
    EXPECT_EQ(odds, (std::vector{40, 40, 30, 20, 10, 0, 0}));
}

// For an undiscovered item 15 grows by half to 22.5, which counts as 23 rolls, and a chance of 50
// turns 15 into 8. Four bubbles cut 40 to 8, and five rule out another even at a chance of 200.
TEST_F(BubbleTest, TheThresholdFollowsNoveltyChanceAndOtherBubbles) {
    EXPECT_EQ(WinningRolls(Lamp_02, true, 0, 100), 15);
    EXPECT_EQ(WinningRolls(Lamp_02, false, 0, 100), 23);
    EXPECT_EQ(WinningRolls(Lamp_02, true, 0, 50), 8);
    EXPECT_EQ(WinningRolls(Lamp_01, true, 4, 100), 8);
    EXPECT_EQ(WinningRolls(Lamp_01, true, 5, 200), 0);
    EXPECT_EQ(WinningRolls(Wood_02, false, 0, 100), 0);
}

TEST_F(BubbleTest, FourRollsInFourThousandBringABoosterThatTheConfigHas) {
    Definition(Booster_01);
    int32_t boosters = 0;
    for (VantTime time = Start; time < After(40); time += Millis(1)) {
        RandomPCG random = TimeBasedRandom::GetRandom(time);
        // Both draws come from one generator, so their order matters, and the second is made only
        // if the first succeeds. The rolls 3996 to 3999 pass, then 0 to 24.
        const bool isDue = random.NextInt(4000) >= 3996 && random.NextInt(100) <= 24;
        ASSERT_EQ(BubbleSpawnLogic::ShouldSpawnBooster(time, Context), isDue ? &Definition(Booster_01) : nullptr);
        boosters += isDue;
    }
    // Without a single hit the loop would have compared nothing but null results.
    EXPECT_GT(boosters, 0);
}

} // namespace
} // namespace GameLogic
