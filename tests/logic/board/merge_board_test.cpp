/*
 * Covers the board as a grid: filling, bounds, boosts, saving, searching, counting and placing,
 * together with the item kinds and the level arithmetic. Tests set up a few cells through the
 * fixture and then query the board or run one operation on it. Scan order matters throughout,
 * since some methods walk by rows and others by columns, and the expected lists depend on it.
 * Replacing and spawning many items hand out their acts one at a time, and the board changes only
 * as each is taken.
 */
#include "logic/board/item_kinds.h"
#include "logic/board/merge_math.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

class BoardGridTest : public MergeBoardTest {
protected:
    BoardGridTest() {
        AddChain(Config(), "Bottle", {Bottle_01, Bottle_02});
        Define(Vase_01);
    }
};

TEST_F(BoardGridTest, ANewBoardIsFilledByRowsAsFarAsItGoes) {
    const InitialCell bottle{&Definition(Bottle_01), PartiallyVisible};
    // Five cells for four places. Going by rows, the second goes to 1,0 and the third to 0,1; the
    // fifth has no place and is dropped.
    const std::vector<InitialCell> cells{{}, bottle, bottle, {}, bottle};
    Board = MergeBoard(MergeBoardId::Garage, 2, 2, Start, cells, Context);

    EXPECT_EQ(Board.GetAllEmptySlots(), (Cells{{0, 0}, {1, 1}}));
    EXPECT_TRUE((Board[{1, 0}]->IsItemLocked()));
}

TEST_F(BoardGridTest, ACellOffTheBoardIsRefusedAndAliasesNoOther) {
    FillWith(Bottle_01);
    const auto before = Board.GetAllMergeItems();

    // The board is 7 by 9. In a plain row index y * 7 + x, the cell 7,0 would be 0,1 and -1,1
    // would be 6,0, so x and y must each be checked. The largest integers would also overflow such
    // an index.
    for (const Coordinate cell : Cells{{7, 0}, {-1, 1}, {0, 9}, {0, -1}, Coordinate::Invalid, {INT32_MAX, INT32_MAX}}) {
        // Direct access, placing, removing and swapping throw. The forecasts and the player's
        // actions below answer with a refusal or an empty list instead.
        EXPECT_THROW(Board[cell], ArgumentOutOfRangeException);
        EXPECT_THROW(Board.GetBoardItems()[cell], ArgumentOutOfRangeException);
        EXPECT_THROW(Put(cell, Vase_01), ArgumentOutOfRangeException);
        EXPECT_THROW(Board.RemoveItem(cell, After(1)), ArgumentOutOfRangeException);
        EXPECT_THROW(Board.ProcessSwap({0, 0}, cell, After(1)), ArgumentOutOfRangeException);
        EXPECT_EQ(Board.GetMoveResult({0, 0}, cell), MergeResult::InvalidPosition);
        EXPECT_FALSE(Board.WouldBeValidMergeAttempt(cell, {0, 0}));
        EXPECT_TRUE(Board.ProcessSellForCoordinate(Config(), cell, After(1)).empty());
        EXPECT_TRUE(Board.ProcessLevelUpItem(cell, After(1), Context).empty());
    }
    // None of the refused calls may leave a trace, not even in the modification time.
    EXPECT_EQ(Board.GetAllMergeItems(), before);
    EXPECT_EQ(Board.LastModificationTime(), Start);
}

TEST_F(BoardGridTest, TheLargerBoostFactorWinsAndReachesEmptyCells) {
    Define(Booster_01, {.Booster = Boosting(0.25F)});
    // This booster is stronger but works on Bottle_01 only.
    Define(Booster_02, {.Booster = Boosting(0.5F, {Bottle_01})});
    Put({0, 0}, Booster_01);
    Put({2, 0}, Booster_02);
    Put({5, 5}, Booster_01, Visible, /*inBubble=*/true);
    // Boosters reach the cells directly beside them: 1,0 and 0,1 from the first, 1,0, 3,0 and 2,1
    // from the second, which makes four different cells. The one in a bubble adds none.
    EXPECT_EQ(Board.GetBoostedCoordinates().Count(), 4);

    // Both boosters reach 1,0, but the stronger does not apply to a vase, so a quarter remains.
    // The bottle that replaces it gets the half.
    EXPECT_EQ(Put({1, 0}, Vase_01)->GetTimeBoostMultiplier(), F32::Ratio(1, 4));
    const Shared<MergeItem> bottle = Put({1, 0}, Bottle_01);
    EXPECT_EQ(bottle->GetTimeBoostMultiplier(), F32::Half);

    // Moving out of reach resets the factor at once, without waiting for an update.
    Board.ProcessMove({1, 0}, {4, 4}, Start);
    EXPECT_EQ(bottle->GetTimeBoostMultiplier(), F32::One);

    Board.ClearBoard(After(1));
    EXPECT_EQ(Board.GetAllEmptySlots().size(), 63);
    // Clearing removes the items, while the set of boosted cells stays as it was.
    EXPECT_EQ(Board.GetBoostedCoordinates().Count(), 4);

    // Also when the stronger booster comes first in row order.
    Put({0, 0}, Booster_02);
    Put({2, 0}, Booster_01);
    EXPECT_EQ(Put({1, 0}, Bottle_01)->GetTimeBoostMultiplier(), F32::Half);
}

TEST_F(BoardGridTest, TheEndedFlagIsKeptAsItWasSaved) {
    using namespace VantSerialization;
    MergeBoard board(MergeBoardId::Test, 2, 1, VantTime::Epoch);
    board.SetEnded(true);
    const std::vector<uint8_t> bytes = SerializeTagged(board, VantSerializationFlags::Persisted);
    // No tag 4; the cells come first, and the flag last.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0F, 0x02,                              // a board
                                           0x12, 0x02, 0x04, 0x0F, 0x00, 0x00,      // two empty cells
                                           0x10, 0x04, 0x02, 0x02, 0x00, 0x11,      // created
                                           0x10, 0x06, 0x02, 0x02, 0x00, 0x11,      // modified
                                           0x02, 0x0A, 0x04, 0x02, 0x0C, 0x02,      // 2 by 1
                                           0x0C, 0x0E, 0x08, 'T',  'e',  's',  't', // its id
                                           0x02, 0x10, 0x01, 0x11}));               // ended

    Board = std::move(*DeserializeTagged<MergeBoard>(bytes, VantSerializationFlags::Persisted, &Config()));
    // A move and a clear on the loaded board must not reset the flag or the id.
    Put({1, 0}, Vase_01);
    Board.ProcessMove({1, 0}, {0, 0}, After(1));
    Board.ClearBoard(After(2));
    EXPECT_TRUE(Board.HasEnded());
    EXPECT_EQ(Board.GetBoardIdentifier(), MergeBoardId::Test);
}

TEST_F(BoardGridTest, ARewardGoesToTheNearestEmptyCell) {
    Resize(2, 1);
    // Each call asks for 1,0. The first gets it, the second falls back to 0,0, and the third finds
    // the board full.
    const auto place = [&] {
        return Board.TryToPlaceRewardOrBoughtItemToBoard({1, 0}, Definition(Vase_01), Context, Start, Visible, false);
    };
    EXPECT_TRUE(place());
    EXPECT_EQ(Board.FindFirstEmptySlot(), (Coordinate{0, 0}));
    EXPECT_TRUE(place());
    EXPECT_FALSE(place());
}

TEST_F(BoardGridTest, ItemsAreReplacedAndSpawnedOnlyAsTheActsAreTaken) {
    Put({1, 0}, Bottle_01);
    Put({0, 1}, Bottle_01);
    const auto isBottle = [](const MergeItem& item) { return item.ItemType() == Bottle_01; };
    // Neither call changes the board yet; both return a sequence that does its work step by step.
    // Code that drops the result therefore gets no effect.
    auto replacing = Board.ReplaceItems(After(1), isBottle, Context, Definition(Vase_01));
    auto spawning = Board.ManualSpawnMultipleItemsToBoard(Definition(Bottle_02), {3, 3}, {{4, 4}, {5, 5}, {6, 6}}, 2,
                                                          After(1), Visible, Context);
    EXPECT_EQ(Board.LastModificationTime(), Start);

    // One step of each. Replacing goes by columns, so 0,1 comes before 1,0, and the bottle at 1,0
    // survives because its step is never taken.
    EXPECT_EQ(Describe({*replacing.Next(), *spawning.Next()}),
              (Texts{"Transform 0,1 @1000", "ManualSpawned 3,3>4,4 @1000"}));
    EXPECT_EQ(TypeAt({1, 0}), Bottle_01);
    EXPECT_EQ(TypeAt({5, 5}), None);
    // The limit of 2 ends the sequence after 5,5, although 6,6 is also offered.
    EXPECT_EQ(Describe(spawning.ToVector()), Texts{"ManualSpawned 3,3>5,5 @1000"});
}

TEST_F(BoardGridTest, SomeScansGoByRowsAndOthersByColumns) {
    for (const Coordinate cell : Cells{{3, 0}, {1, 1}, {0, 2}}) Put(cell, Bottle_01);

    EXPECT_EQ(Board.FindFirstItemOfCertainType(Bottle_01), (Coordinate{3, 0}));
    // The starting cell is itself part of the search. From 2,1 the scan passes the rest of row 1
    // and goes on to 0,2.
    EXPECT_EQ(Board.FindFirstItemOfCertainType(Bottle_01, Visible, {1, 1}), (Coordinate{1, 1}));
    EXPECT_EQ(Board.FindFirstItemOfCertainType(Bottle_01, Visible, {2, 1}), (Coordinate{0, 2}));
    EXPECT_TRUE(Board.FindFirstItemOfCertainType(Bottle_01, PartiallyVisible).IsInvalid());
    // By columns, 0,2 comes first although it lies in the lowest row. The removal below follows
    // the same order and takes that bottle.
    EXPECT_EQ(Board.Items().Next()->Cell, (Coordinate{0, 2}));

    EXPECT_TRUE(Board.FindAndRemoveFirstVisibleItemOfCertainType(Bottle_01, Start, false));
    EXPECT_EQ(Board.FindAllCoordinatesOfCertainItemType(Bottle_01), (Cells{{3, 0}, {1, 1}}));
}

TEST_F(BoardGridTest, CountsTellBubblesAndVisibilitiesApart) {
    Put({0, 0}, Bottle_02, Visible, /*inBubble=*/true);
    Put({1, 0}, Bottle_02, PartiallyVisible);
    Put({2, 0}, Bottle_01);
    Put({3, 0}, Vase_01);

    // With false, a visible item inside a bubble is left out.
    EXPECT_EQ(Board.CountVisibleItemsOfType(Bottle_02, false), 0);
    EXPECT_EQ(Board.CountVisibleItemsOfType(Bottle_02, true), 1);
    EXPECT_FALSE(Board.FindAndRemoveFirstVisibleItemOfCertainType(Bottle_02, Start, false));
    EXPECT_TRUE(Board.HasAtLeastOnePartiallyVisibleItem(Bottle_02, false));
    // Without a list of visibilities the count takes in both the bubbled and the locked bottle.
    EXPECT_EQ(Board.CountItemsOfType(Bottle_02), 2);
    EXPECT_EQ(Board.CountItemsOfType(Bottle_02, {PartiallyVisible}), 1);
    EXPECT_EQ(Board.CountAllVisibleItems(), 3);
    // Any level of the chain qualifies, and so does the bubbled bottle; the partially visible one
    // does not.
    EXPECT_EQ(Board.GetAllVisibleMergeItemsOfChain(Definition(Bottle_01)), (std::vector{Board[{0, 0}], Board[{2, 0}]}));
    // Bottle_02 is on the board twice but listed once.
    EXPECT_EQ(MergeBoardFinder::GetItemTypes(Board.GetBoardItems(), [](auto) { return true; }),
              (std::vector{Bottle_02, Bottle_01, Vase_01}));
}

TEST_F(BoardGridTest, ItemsWithoutATimerHaveTheLeastTimeLeft) {
    Define(Flower_01, {.Decay = Decaying(5, None)});
    Define(Flower_02, {.Decay = Decaying(9, None)});
    const std::vector ascending{Put({0, 0}, Vase_01), Put({1, 0}, Flower_01), Put({2, 0}, Flower_02)};

    std::vector items{ascending[1], ascending[2], ascending[0]};
    std::ranges::sort(items, RemainingDurationComparer::Instance);
    EXPECT_EQ(items, ascending);
    // A null entry ranks like an item without a timer: equal to the vase, and behind the flower in
    // the inverse order.
    EXPECT_EQ(RemainingDurationComparer::Inverse.Compare(nullptr, ascending[1]), 1);
    EXPECT_EQ(RemainingDurationComparer::Inverse.Compare(nullptr, ascending[0]), 0);
}

TEST(ItemKindsTest, CoinsAreTheLevelsOfThreeFamilies) {
    const auto isCoin = [](int32_t type) {
        ItemDefinition definition;
        definition.ConfigKey = static_cast<ItemType>(type);
        return IsCoinItem(&definition);
    };
    for (const int32_t coin : {1470, 1475, 1500, 1506, 1530, 1536}) EXPECT_TRUE(isCoin(coin)) << coin;
    // Each of these lies one step outside a range, so a bound that is off by one fails here.
    for (const int32_t other : {1469, 1476, 1507, 1537}) EXPECT_FALSE(isCoin(other)) << other;
    EXPECT_FALSE(IsCoinItem(nullptr));
}

TEST(MergeMathTest, LevelsAndBaseItemsConvertBothWays) {
    // With two items per merge, level n takes 2^(n-1) base items. Level 41 needs 2^40, more than
    // 32 bits can hold.
    EXPECT_EQ(MergeMath::BaseItemsNeeded(41, 2), int64_t{1} << 40);
    // Level 5 takes 16 items and level 6 takes 32, so 31 items fall one short.
    EXPECT_EQ(MergeMath::MaxPotentialLevelReached(31, 2), 5);
    EXPECT_EQ(MergeMath::MaxPotentialLevelReached(32, 2), 6);
}

} // namespace
} // namespace GameLogic
