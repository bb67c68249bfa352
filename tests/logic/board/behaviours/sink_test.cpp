/*
 * Feeds items to sinks and checks the three ways of counting towards completion. The Sink helper
 * defines Thresher_01 from a counting type and "item;points" texts, with a target of 10.
 * DoTakeInAction adds to the item's own sink state and returns true once the sink is complete.
 */
#include "logic/board/behaviours/sink.h"
#include "sdk/core/exceptions.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class SinkTest : public ItemTest {
protected:
    MergeItem Sink(std::string type, std::vector<std::string> scores) {
        Define(Thresher_01,
               {.Sink = From(SinkFeaturesSource{None, std::move(type), std::move(scores), BronzeCoin_03, 10})});
        return Make(Thresher_01);
    }

    static std::pair<int32_t, int32_t> ProgressAfterThreeGrains(MergeItem& sink) {
        EXPECT_FALSE(sink.Sink().DoesTakeInItem(Egg_01));
        // Four points each make 4, 8 and 12, so only the third grain passes 10.
        for (const bool completes : {false, false, true}) EXPECT_EQ(sink.Sink().DoTakeInAction(Grain_01), completes);
        return sink.Sink().GetSinkState()->GetProgress();
    }
};

TEST_F(SinkTest, ASimpleSinkCountsPastItsTargetAndAMergeLosesTheCount) {
    MergeItem sink = Sink("Simple", {"Grain_01;4"});
    EXPECT_EQ(ProgressAfterThreeGrains(sink), std::pair(12, 10));
    EXPECT_EQ(sink.Sink().SinkCompletionItem().ConfigKey, BronzeCoin_03);
    // The merged sink starts again at 0 of 10, whatever its sources held.
    EXPECT_EQ(Merge(sink, sink, Thresher_01, Start).Sink().GetSinkState()->GetProgress(), std::pair(0, 10));
}

TEST_F(SinkTest, ASingleTargetSinkStopsAtItsTarget) {
    MergeItem sink = Sink("Single", {"Grain_01;4"});
    // The same three grains as before, but the 12 is cut down to 10.
    EXPECT_EQ(ProgressAfterThreeGrains(sink), std::pair(10, 10));
}

TEST_F(SinkTest, AMultiTargetSinkRefusesAKindThatItHasEnoughOf) {
    MergeItem sink = Sink("Multiple", {"Grain_01;2", "Egg_01;1"});
    sink.Sink().DoTakeInAction(Grain_01);
    EXPECT_FALSE(sink.Sink().DoTakeInAction(Grain_01));
    EXPECT_FALSE(sink.Sink().DoesTakeInItem(Grain_01) || sink.Sink().DoesTakeInItem(Milk_01));
    EXPECT_TRUE(sink.Sink().DoTakeInAction(Egg_01));
    // Here the target is the sum of the listed amounts, 2 + 1, and not the 10 from the row.
    EXPECT_EQ(sink.Sink().GetSinkState()->GetProgress(), std::pair(3, 3));
    // A new sink of the same definition still takes grain: the count belongs to the item.
    EXPECT_TRUE(Make(Thresher_01).Sink().DoesTakeInItem(Grain_01));
}

TEST_F(SinkTest, BadRowsAreRefused) {
    EXPECT_THROW(From(SinkFeaturesSource{.FactoryType = "Other"}), InvalidOperationException);
    // A missing amount, an amount that is no number and an unknown item.
    for (const char* score : {"Grain_01", "Grain_01;x", "Gravel;1"}) {
        EXPECT_THROW(From(SinkFeaturesSource{.FactoryType = "Simple", .Scores = {score}}), Exception) << score;
    }
}

} // namespace
} // namespace GameLogic
