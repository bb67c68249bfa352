/*
 * Follows the end of life of decaying items through uncovering, merging, boosting, transforming
 * and time skips. Row describes a life of 100 seconds, and tests change it between calls of
 * Define, each of which takes Row as it is then. Items are made at Start unless a time is given,
 * so the expected ends can be worked out in seconds from there.
 */
#include "logic/board/behaviours/decay.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class DecayTest : public ItemTest {
protected:
    DecayFeaturesSource Row{.DoesDecay = true,
                            .Lifetime = Seconds(100),
                            .ProducerType = "Constant",
                            .Item = {BronzeCoin_03},
                            .Weight = {1}};
};

TEST_F(DecayTest, ALifeBeginsAnewWhenTheItemIsUncovered) {
    Define(Moth_01, {.Decay = From(Row)});
    MergeItem item = Make(Moth_01, HiddenWithVisibleInside);
    // Inside its box the item has no life running, so no decay is due.
    EXPECT_EQ(item.NextEvent(HasRoom).Type, ItemActionType::None);

    item.UpdateVisibility(After(500));
    // The 100 seconds count from the uncovering at 500, not from when the item was made.
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::Decay, After(600)}));
    EXPECT_EQ(item.Decay().DecayProduct(Context)->ConfigKey, BronzeCoin_03);
    // An item without a decay row can still be asked, and answers with null.
    EXPECT_EQ(Make(BronzeCoin_03).Decay().DecayProduct(Context), nullptr);
}

TEST_F(DecayTest, MergeModesCombineTheTwoEnds) {
    const struct {
        ItemType Product;
        DecayMergeMode Mode;
        int64_t End;
        // The lives end at 100 and 120 and the merge is at 50. Reset gives 50 + 100, and Sum adds
        // the 50 and 70 seconds left to 50, which makes 170. A plain item counts as a full life
        // from the merge, ending at 150, so Average gives 125.
        int64_t EndWithPlainItem;
    } cases[] = {{Moth_01, DecayMergeMode::Reset, 150, 150},
                 {Moth_02, DecayMergeMode::Min, 100, 100},
                 {Moth_03, DecayMergeMode::Average, 110, 125},
                 {Moth_04, DecayMergeMode::Max, 120, 150},
                 {Moth_05, DecayMergeMode::Sum, 170, 200}};
    for (const auto& mode : cases) {
        Row.DecayMergeMode = mode.Mode;
        Define(mode.Product, {.Decay = From(Row)});
    }

    const MergeItem older = Make(Moth_01);
    const MergeItem younger(Definition(Moth_01), After(20));
    for (const auto& [product, mode, end, endWithPlainItem] : cases) {
        SCOPED_TRACE(ToString(mode));
        EXPECT_EQ(Merge(older, younger, product, After(50)).Decay().GetEstimatedLifeEndTime(), After(end));
        EXPECT_EQ(Merge(Make(BronzeCoin_03), older, product, After(50)).Decay().GetEstimatedLifeEndTime(),
                  After(endWithPlainItem));
    }
    EXPECT_EQ(Merge(older, younger, BronzeCoin_03, After(50)).Extra().DecayState, nullptr);
}

TEST_F(DecayTest, OnlyAnAcceleratedDecayEndsSoonerNearABooster) {
    Define(Moth_01, {.Decay = From(Row)});
    Row.DoesBoosterAccelerateDecay = true;
    Define(Moth_02, {.Decay = From(Row)});

    MergeItem steady = Make(Moth_01);
    MergeItem accelerated = Make(Moth_02);
    for (MergeItem* item : {&steady, &accelerated}) item->SetTimeMultiplier(F32::Half, After(20));
    EXPECT_EQ(accelerated.Decay().GetEstimatedLifeEndTime(), After(60));
    for (MergeItem* item : {&steady, &accelerated}) item->ResetTimeMultiplier(After(30));
    // At 20 there were 80 seconds left. Ten boosted seconds use up 20 of them, and the other 60
    // run from 30 to 90.
    EXPECT_EQ(accelerated.Decay().GetEstimatedLifeEndTime(), After(90));
    EXPECT_EQ(steady.Decay().GetEstimatedLifeEndTime(), After(100));
    // No time is passed in: the 70 seconds are counted from the latest recount, at 30.
    EXPECT_EQ(steady.Decay().RemainingDuration(), Seconds(70));
}

TEST_F(DecayTest, ATransformKeepsTheUsedLifeOnlyWhenItRetains) {
    Define(Moth_01, {.Decay = From(Row)});
    Row.DecayInheritMode = DecayInheritMode::Retain;
    Define(Moth_02, {.Decay = From(Row)});

    const MergeItem source = Make(Moth_01);
    EXPECT_EQ(MergeItem(Definition(Moth_01), source, After(30)).Decay().GetEstimatedLifeEndTime(), After(130));
    // The new definition decides: Moth_02 keeps the 30 seconds already used and ends at 100, while
    // Moth_01 starts afresh and ends at 130.
    EXPECT_EQ(MergeItem(Definition(Moth_02), source, After(30)).Decay().GetEstimatedLifeEndTime(), After(100));
    EXPECT_EQ(MergeItem(Definition(Moth_02), Make(BronzeCoin_03), After(30)).Decay().GetEstimatedLifeEndTime(),
              After(130));
}

TEST_F(DecayTest, DecayWinsATieWithTheBubbleWhichIgnoresTimeSkips) {
    Row.Lifetime = Seconds(70);
    Define(Moth_01, {.Decay = From(Row)});
    MergeItem item = Make(Moth_01, Visible, true);
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::BubbleDies, After(60)}));
    item.SkipGameTime(Seconds(10));
    // The skip brings decay from 70 to 60 but leaves the bubble's end at 60, so both are due
    // together and decay comes first.
    EXPECT_EQ(item.NextEvent(HasRoom), (ItemEvent{ItemActionType::Decay, After(60)}));
}

} // namespace
} // namespace GameLogic
