/*
 * Runs chests through their life: closed, counting down, ready, filled with loot and emptied, with
 * clock changes, a save and merges on the way. The fixture defines chests that roll three items.
 * The tests make one, call its Chest() methods in that order and pass explicit times, so no real
 * clock matters. StartChestOpen sets the countdown going, FillChestWithLoot has to come before any
 * item can be taken, and GetOneLoot removes what TakeItemFromChest announces. The last test drives
 * a LootRoller directly.
 */
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/loot_roller.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class ChestTest : public ItemTest {
protected:
    ChestTest() {
        Define(Wood_01);
        Define(Wood_02);
        DefineChest(BrownChest_01, Minutes(60), {Wood_01, Wood_02});
        DefineChest(BrownChest_02, Minutes(60), {Wood_02});
        DefineChest(RedChest_01, Minutes(60), {None, Wood_01});
    }

    void DefineChest(ItemType type, VantDuration duration, std::vector<ItemType> loot) {
        // The constant producer hands out its list in order and starts over at the end, so three
        // rolls of {Wood_01, Wood_02} give Wood_01, Wood_02, Wood_01.
        Define(type, {.Chest = From(ChestFeaturesSource{.OpenDuration = duration,
                                                        .HowManyToRoll = 3,
                                                        .ProducerType = "Constant",
                                                        .Item = std::move(loot),
                                                        .Weight = {1, 1}})});
    }
};

TEST_F(ChestTest, OpensAfterItsCountdownAndHandsOutItsLoot) {
    MergeItem chest = Make(BrownChest_01);
    EXPECT_TRUE(chest.Chest().CanBeOpened());
    EXPECT_FALSE(chest.Chest().IsReadyForOpen(After(9999)));

    chest.Chest().StartChestOpen(After(100));
    EXPECT_FALSE(chest.Chest().CanBeOpened());
    // The countdown is 3600 seconds from 100, so it ends at 3700 exactly; one millisecond earlier
    // the chest is still opening.
    EXPECT_TRUE(chest.Chest().IsOpening(After(3700) - Millis(1)));
    EXPECT_TRUE(chest.Chest().IsReadyForOpen(After(3700)));
    // Being ready is not enough: until the loot has been rolled there is nothing to take.
    EXPECT_EQ(chest.Chest().TakeItemFromChest(), TakeItemFromChestResult::Nothing);

    chest.Chest().FillChestWithLoot(Context);
    for (const ItemType loot : {Wood_01, Wood_02}) {
        EXPECT_EQ(chest.Chest().TakeItemFromChest(), TakeItemFromChestResult::ItemAdded);
        EXPECT_EQ(chest.Chest().GetOneLoot()->ConfigKey, loot);
    }
    // With one item left the answer already says that the chest goes, although that item is
    // fetched afterwards by GetOneLoot.
    EXPECT_EQ(chest.Chest().TakeItemFromChest(), TakeItemFromChestResult::ItemAddedAndChestRemoved);
    EXPECT_EQ(chest.Chest().GetOneLoot()->ConfigKey, Wood_01);
    EXPECT_EQ(chest.Chest().GetOneLoot(), nullptr);
}

TEST_F(ChestTest, LootOfNoneKeepsItsPlaceAcrossASave) {
    MergeItem chest = Make(RedChest_01);
    chest.Chest().FillChestWithLoot(Context);
    const auto flags = VantSerializationFlags::Persisted;
    auto loaded = VantSerialization::DeserializeTagged<MergeItem>(VantSerialization::SerializeTagged(chest, flags),
                                                                  flags, &Config());
    for (MergeItem* item : {&chest, &loaded}) {
        // A roll of None yields null but uses up a turn, so Wood_01 comes second in both the
        // original and the loaded copy. A save that dropped the empty entry would shift the order.
        EXPECT_EQ(item->Chest().GetOneLoot(), nullptr);
        EXPECT_EQ(item->Chest().GetOneLoot()->ConfigKey, Wood_01);
    }
}

TEST_F(ChestTest, ThePriceOfOpeningFallsWithTheTimeLeftButNeverToZero) {
    const std::pair<int64_t, int32_t> costOfSeconds[] = {{0, 0},       {1, 1},       {60, 2},      {3600, 106},
                                                         {28800, 621}, {57600, 961}, {86400, 1117}};
    for (const auto& [seconds, cost] : costOfSeconds) {
        EXPECT_EQ(ChestState::GetDiscountedGemCostForTime(Seconds(seconds)), cost) << seconds;
    }

    MergeItem chest = Make(BrownChest_01);
    // Before the start the whole hour is priced, whatever the time asked about: 3600 seconds cost
    // 106.
    EXPECT_EQ(chest.Chest().GetFastOpenCost(After(500)), MergeItem::Price(Currencies::Diamonds, 106));
    chest.Chest().StartChestOpen(Start);
    EXPECT_EQ(chest.Chest().GetFastOpenCost(After(1800)).second, 55);
    // One second past the end the price is 1, though the table above gives 0 for no time left.
    EXPECT_EQ(chest.Chest().GetFastOpenCost(After(3601)).second, 1);
}

TEST_F(ChestTest, ABoosterShortensTheCountdown) {
    MergeItem chest = Make(BrownChest_01);
    chest.SetTimeMultiplier(F32::Half, Start);
    chest.Chest().StartChestOpen(After(100));
    EXPECT_EQ(chest.Chest().GetChestEstimatedOpeningTime(), After(1900));
    // Half speed-up from 100 to 700 is 600 real seconds, worth 1200 of the 3600, which leaves 2400
    // at normal pace.
    chest.ResetTimeMultiplier(After(700));
    EXPECT_EQ(chest.Chest().GetChestEstimatedOpeningTime(), After(700 + 2400));
}

TEST_F(ChestTest, WithoutABoosterProgressCountsFromTheFirstRecount) {
    MergeItem chest = Make(BrownChest_01);
    chest.Chest().StartChestOpen(Start);
    // This is the first recount, so the 100 seconds before it are not credited. From 100 to 700
    // counts as 600, and the remaining 3000 are halved to 1500.
    chest.ResetTimeMultiplier(After(100));
    chest.SetTimeMultiplier(F32::Half, After(700));
    EXPECT_EQ(chest.Chest().GetChestEstimatedOpeningTime(), After(700 + 1500));
}

TEST_F(ChestTest, ATimeSkipNeitherStartsNorUnstartsAChest) {
    MergeItem chest = Make(BrownChest_01);
    chest.SkipGameTime(Minutes(10));
    EXPECT_TRUE(chest.Chest().CanBeOpened());

    chest.Chest().StartChestOpen(Start);
    chest.SkipGameTime(Minutes(10));
    EXPECT_EQ(chest.Chest().GetChestEstimatedOpeningTime(), Start + Minutes(50));

    chest.Chest().ForceCompleteChestCountdown();
    chest.SkipGameTime(Minutes(10));
    EXPECT_TRUE(chest.Chest().IsReadyForOpen(Start));
}

TEST_F(ChestTest, AMergedChestIsReadyOnlyIfBothWere) {
    enum Stage { Opening, Ready, HoldingTwo };
    const auto chestAt = [&](Stage stage) {
        MergeItem chest = Make(BrownChest_01);
        chest.Chest().StartChestOpen(Start);
        // The comparison relies on the order of the enumerators: HoldingTwo also passes through
        // Ready.
        if (stage >= Ready) chest.Chest().ForceCompleteChestCountdown();
        if (stage == HoldingTwo) {
            chest.Chest().FillChestWithLoot(Context);
            // Takes one of the three rolled items, which leaves the two that the stage is named
            // for.
            chest.Chest().GetOneLoot();
        }
        return chest;
    };
    const struct {
        Stage A, B;
        bool IsReady;
        int32_t Loot;
    } cases[] = {{HoldingTwo, HoldingTwo, true, 4}, {HoldingTwo, Ready, true, 5},    {Ready, HoldingTwo, true, 5},
                 {Ready, Ready, true, 0},           {HoldingTwo, Opening, false, 0}, {Opening, Ready, false, 0}};

    for (const auto& [a, b, isReady, loot] : cases) {
        MergeItem merged = Merge(chestAt(a), chestAt(b), BrownChest_02, After(1));
        EXPECT_EQ(merged.Chest().IsReadyForOpen(After(1)), isReady);
        EXPECT_EQ(merged.Chest().CanBeOpened(), !isReady);
        EXPECT_EQ(merged.Chest().IsLootable(), loot > 0);
        EXPECT_EQ(merged.Chest().GetChestState()->GetLootCount(), loot);
        if (loot > 0) EXPECT_EQ(merged.Chest().GetOneLoot()->ConfigKey, Wood_02);
    }
    // A partner that is no chest counts as not ready, so the product has to be opened from the
    // beginning.
    EXPECT_TRUE(Merge(chestAt(Ready), Make(Wood_01), BrownChest_02, Start).Chest().CanBeOpened());
}

TEST_F(ChestTest, ALootRollerGivesItsForcedItemsOnceAndThenRollsByWeight) {
    Definition(Wood_01);
    LootRoller roller = LootRoller::FromWeights(BrownChest_01, {{Wood_01, 1}, {Wood_02, 3}}, {BronzeCoin_03});
    VantSerialization::ResolveVantRefs(roller, &Config());
    // Copied before the first roll, so it repeats the draws of the roller. The forced coin must
    // draw nothing, or the two sequences would drift apart.
    RandomPCG expected = Random;

    EXPECT_EQ(roller.RollLoot(Context)->ConfigKey, BronzeCoin_03);
    for (int roll = 0; roll < 20; ++roll) {
        // The weights add up to 4: a draw of 0 is Wood_01, and 1 to 3 are Wood_02.
        EXPECT_EQ(roller.RollLoot(Context)->ConfigKey, expected.NextInt(4) == 0 ? Wood_01 : Wood_02);
    }
    // After 21 rolls the index stands at 1, so it moves on for the forced item and not for
    // weighted rolls.
    EXPECT_EQ(Sequences.GetIndexOf("lootBrownChest_01"), 1);
    EXPECT_THROW(LootRoller::FromWeights(BrownChest_01, {{Wood_01, 0}}), ArgumentException);
    EXPECT_THROW(LootRoller::FromStaticItems({}), ArgumentException);
}

} // namespace
} // namespace GameLogic
