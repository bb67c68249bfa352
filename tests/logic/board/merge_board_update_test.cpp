/*
 * Runs the board's clock and checks what falls due: decay, automatic spawns, stored items and
 * bursting bubbles. One update works in passes over the items, and each pass may create work for
 * the next. The acts are therefore listed pass by pass, not strictly by time.
 */
#include "logic/board/behaviours/decay.h"
#include "logic/board/behaviours/spawning.h"
#include "tests/logic/board/board_test.h"
#include "tests/support/sdk/allocations.h"

namespace GameLogic {
namespace {

class BoardUpdateTest : public MergeBoardTest {
protected:
    BoardUpdateTest() {
        Define(Vase_01);
        // Flower_01 turns into Flower_02 after 10 seconds, and that one vanishes 5 seconds later,
        // 15 in all.
        Define(Flower_01, {.Decay = Decaying(10, Flower_02)});
        Define(Flower_02, {.Decay = Decaying(5, None)});
    }
};

TEST_F(BoardUpdateTest, TiesRunInColumnOrderAMillisecondApartEvenPastTheEnd) {
    Put({1, 0}, Flower_02);
    Put({0, 1}, Flower_02);
    Put({0, 2}, Flower_02);
    EXPECT_FALSE(Board.NeedsUpdate(After(5) - Millis(1)));
    EXPECT_TRUE(Board.NeedsUpdate(After(5)));
    // All three are due at 5 seconds. Each later one is stamped a millisecond after the one
    // before, even beyond the time the update was asked for.
    EXPECT_EQ(UpdateTo(5), (Texts{"AutoDecayed 0,1 @5000", "AutoDecayed 0,2 @5001", "AutoDecayed 1,0 @5002"}));
    EXPECT_TRUE(Board.GetAllMergeItems().empty());
}

TEST_F(BoardUpdateTest, OneUpdateCatchesUpOnALongAbsence) {
    Define(Tree_01, {.Spawn = Spawning(Always(Vase_01), 0)});
    Put({5, 5}, Flower_01);
    Put({0, 0}, Tree_01);
    // The spawn at 20 seconds precedes the decay at 15 because 0,0 is visited before 5,5 in the
    // second pass. Spawning then stops, as both cells beside the tree are taken.
    EXPECT_EQ(UpdateTo(3600), (Texts{"AutoSpawned 0,0>1,0 @10000", "Transform 5,5 @10000", "AutoSpawned 0,0>0,1 @20000",
                                     "AutoDecayed 5,5 @15000"}));
    EXPECT_FALSE(Board.NeedsUpdate(After(3600)));
}

TEST_F(BoardUpdateTest, StoredItemsComeOutAsOfTheChangeThatMadeRoom) {
    Define(Tree_01, {.Spawn = Spawning(Always(Flower_02), 2)});
    FillWith(Vase_01);
    Put({0, 0}, Tree_01);
    // The board is full, so the tree stores its two items and reports nothing.
    EXPECT_EQ(UpdateTo(100), Texts{});

    Board.RemoveItem({1, 0}, After(100));
    Board.RemoveItem({0, 1}, After(101));
    EXPECT_EQ(UpdateTo(102), (Texts{"AutoSpawned 0,0>1,0 @epoch", "AutoSpawned 0,0>0,1 @epoch"}));
    // The life of 5 seconds counts from the last change at 101, not from the update at 102, even
    // for the cell freed at 100.
    EXPECT_EQ((Board[{1, 0}]->Decay().GetEstimatedLifeEndTime()), After(106));
    EXPECT_EQ(Board.LastModificationTime(), After(101));
}

TEST_F(BoardUpdateTest, ASpawnOfNothingCountsButAddsNoItem) {
    Define(Tree_01, {.Spawn = Spawning(OneOf({{None, 1}}), 0)});
    const Shared<MergeItem> tree = Put({0, 0}, Tree_01);
    RandomPCG afterTwoDraws = Random;
    // One 64-bit number uses up two draws, matching the spawns at 10 and 20 seconds.
    afterTwoDraws.NextULong();

    EXPECT_EQ(UpdateTo(25), Texts{});
    EXPECT_EQ(Board.GetAllMergeItems().size(), 1);
    EXPECT_EQ(tree->Spawning().NextSpawnStorageTimestamp(), After(30));
    EXPECT_EQ(Random, afterTwoDraws);
}

TEST_F(BoardUpdateTest, ABurstBubbleStartsNoFurtherPassAndMayLeaveNothing) {
    Define(Lamp_01, {.Bubble = Bubbling(0, Flower_02)});
    Define(Lamp_02, {.Bubble = Bubbling(0, None)});
    Put({0, 0}, Lamp_01, Visible, /*inBubble=*/true);
    Put({1, 0}, Lamp_02, Visible, /*inBubble=*/true);

    // The flower left by the first bubble is due at 65 seconds, but it has to wait for the next
    // update.
    EXPECT_EQ(UpdateTo(100), (Texts{"BubbleDecay 0,0 Lamp_01 @60000", "BubbleDecay 1,0 Lamp_02 @60001"}));
    EXPECT_TRUE(Board.IsEmpty({1, 0}));
    EXPECT_EQ(Statistics.BubbleBehaviourChanceTimestamp, After(60) + Millis(1));
    EXPECT_EQ(UpdateTo(100), Texts{"AutoDecayed 0,0 @65000"});
}

TEST_F(BoardUpdateTest, AnUpdateWithNothingDueAllocatesNothing) {
    Define(Tree_01, {.Spawn = Spawning(Always(Vase_01), 1)});
    Define(Drawer_01, {.Activation = MakeShared<ActivationFeatures>(Tappable(Always(Vase_01)))});
    FillWith(Vase_01);
    Put({3, 3}, Tree_01);
    Put({4, 4}, Drawer_01);
    Put({5, 5}, Vase_01, Visible, /*inBubble=*/true);

    const Nullable<int32_t> whenBusy = CountAllocations([&] { Board.Update(After(30), Context); });
    // No value means allocations cannot be counted here, so there is nothing to compare.
    if (!whenBusy) return;
    // Proves that the counter notices allocations; otherwise the zero below would mean little.
    EXPECT_GT(*whenBusy, 0);
    EXPECT_EQ(CountAllocations([&] {
                  Board.NeedsUpdate(After(31));
                  Board.Update(After(31), Context);
              }),
              0);
}

} // namespace
} // namespace GameLogic
