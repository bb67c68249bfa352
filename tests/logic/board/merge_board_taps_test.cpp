/*
 * Acts on the item at 1,1 in the ways a player can: activating a producer, looting a chest,
 * speeding up, levelling up, unlocking, collecting and selling. Most tests place an item, let time
 * pass and compare the returned acts as text, then look at the timers or counts left in the item.
 * A producer has to be charged by an update before a tap yields anything, while a chest changes
 * its state on the tap itself.
 */
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collectable.h"
#include "logic/board/behaviours/spawning.h"
#include "logic/events/boards/board_info.h"
#include "logic/player/requirements/cost.h"
#include "logic/player/wallet/currencies.h"
#include "tests/logic/board/board_test.h"

namespace GameLogic {
namespace {

class BoardTapTest : public MergeBoardTest {
protected:
    static constexpr Coordinate Cell{1, 1};

    BoardTapTest() {
        AddChain(Config(), "Bottle", {Bottle_01, Bottle_02});
        Define(Vase_01);
    }

    void DefineProducer(ItemType type, ActivationFeatures features) {
        Define(type, {.Activation = MakeShared<ActivationFeatures>(std::move(features))});
    }

    // Seconds count from the board's start, as in Loot below.
    Texts Activate(int64_t seconds) {
        return Describe(Board.ProcessActivationForCoordinate(Cell, After(seconds), Context));
    }
    Texts Loot(int64_t seconds) {
        return Describe(Board.ProcessChestClickForCoordinate(Cell, After(seconds), Context));
    }
};

TEST_F(BoardTapTest, ATapShufflesItsCellsAndCopiesOneProductIntoThem) {
    // The amounts 1 and 2 add up to three items per tap.
    DefineProducer(Drawer_01, Tappable(MakeShared<ConstantProducer>(Odds{{Bottle_01, 1}, {Bottle_02, 2}})));
    Put(Cell, Drawer_01);
    // The first charge is due at 10 seconds, so a tap at 5 finds nothing.
    EXPECT_EQ(Activate(5), Texts{});

    UpdateTo(10);
    // These are the first three neighbours clockwise from the top, but in shuffled order. All
    // three receive Bottle_01, since the product is chosen once and copied, not drawn for each
    // cell.
    EXPECT_EQ(Activate(11),
              (Texts{"ManualSpawned 1,1>2,0 @11000", "ManualSpawned 1,1>1,0 @11000", "ManualSpawned 1,1>2,1 @11000"}));
    EXPECT_EQ(Board.CountItemsOfType(Bottle_01), 3);
}

TEST_F(BoardTapTest, ATapWithTooLittleRoomOwesTheRest) {
    DefineProducer(Drawer_01, Tappable(MakeShared<ConstantProducer>(Bottle_01, 3)));
    FillWith(Vase_01);
    const Shared<MergeItem> drawer = Put(Cell, Drawer_01);
    UpdateTo(10);
    EXPECT_EQ(Activate(11), Texts{});
    // A tap without any room does not use up the charge.
    EXPECT_TRUE(drawer->Activation().CanBeActivated());

    Board.RemoveItem({0, 0}, After(11));
    Board.RemoveItem({2, 2}, After(11));
    // Two of the three products fit, and the item remembers the third as owed.
    EXPECT_EQ(Activate(12).size(), 2);
    EXPECT_EQ(drawer->Activation().GetSpecialActivationAmount(), 1);

    for (const Coordinate cell : Cell.Clockwise3x3()) Board.RemoveItem(cell, After(12));
    // The owed product comes out at 13 seconds, with no update in between to recharge the drawer,
    // and only that one appears although more cells are free.
    EXPECT_EQ(Activate(13).size(), 1);
    EXPECT_EQ(drawer->Activation().GetSpecialActivationAmount(), 0);
}

TEST_F(BoardTapTest, AUsedUpProducerTurnsIntoItsSuccessorOrVanishes) {
    for (const auto& [type, successor] : {std::pair(Drawer_01, Vase_01), std::pair(Drawer_02, None)}) {
        // With a single cycle the first tap is also the last, so the successor is decided in the
        // same call.
        ActivationFeatures features = Tappable(Always(Bottle_01), /*cycles=*/1);
        features.DecayAfterLastCycleProducer = Always(successor);
        DefineProducer(type, features);
    }
    Put(Cell, Drawer_01);
    UpdateTo(10);
    EXPECT_EQ(Activate(11), (Texts{"ManualSpawned 1,1>1,0 @11000", "Transform 1,1 @11000"}));
    EXPECT_EQ(TypeAt(Cell), Vase_01);

    Put(Cell, Drawer_02);
    UpdateTo(10);
    // The first drawer's bottle still occupies 1,0, so this one goes to 2,0. Without a successor
    // the drawer decays and leaves its cell empty.
    EXPECT_EQ(Activate(11), (Texts{"ManualSpawned 1,1>2,0 @11000", "ManualDecay 1,1 @11000"}));
    EXPECT_TRUE(Board.IsEmpty(Cell));
}

TEST_F(BoardTapTest, AChestHandsOutItsLootOneTapAtATime) {
    Define(BrownChest_01, {.Chest = Holding({Bottle_01, Bottle_02}, /*openSeconds=*/60)});
    FillWith(Vase_01);
    const Shared<MergeItem> chest = Put(Cell, BrownChest_01);
    chest->Chest().StartChestOpen(Start);
    EXPECT_TRUE(Board.IsOpeningChest(After(59)));
    // One second too early, the tap changes nothing.
    EXPECT_EQ(Loot(59), Texts{});
    EXPECT_FALSE(chest->Chest().IsLootable());

    // The tap at 60 seconds only turns the chest lootable; items come with the taps after it.
    EXPECT_EQ(Loot(60), Texts{});
    EXPECT_TRUE(chest->Chest().IsLootable());

    // The two free cells are opposite corners of the board. Loot goes to the nearer one first, but
    // it can travel to the far end when nothing closer is empty.
    Board.RemoveItem({6, 8}, After(60));
    Board.RemoveItem({0, 0}, After(60));
    EXPECT_EQ(Loot(61), Texts{"ManualSpawned 1,1>0,0 @61000"});
    // The last piece of loot and the chest's own removal belong to the same tap.
    EXPECT_EQ(Loot(62), (Texts{"ManualSpawned 1,1>6,8 @62000", "ManualDecay 1,1 @62000"}));
    EXPECT_EQ(TypeAt({6, 8}), Bottle_02);
}

TEST_F(BoardTapTest, AnInstantChestIsFilledOnceAndMissingLootAddsNothing) {
    Define(RedBox_01, {.Chest = Holding({None, Bottle_01, None})});
    Define(BlueBox_01, {.Chest = Holding({})});
    const Shared<MergeItem> box = Put(Cell, RedBox_01);
    // This tap takes the first entry, which is None, so there is no act to report.
    EXPECT_EQ(Loot(1), Texts{});

    // Taking the chest off the board and putting it back must not fill it again: two of its three
    // entries remain.
    Board.AddMergeItem(Cell, Board.RemoveItem(Cell, After(1)), After(1), Context);
    EXPECT_EQ(box->Chest().GetChestState()->GetLootCount(), 2);
    EXPECT_EQ(Loot(2), Texts{"ManualSpawned 1,1>1,0 @2000"});
    // The last entry is None as well, so all that shows is the chest vanishing.
    EXPECT_EQ(Loot(3), Texts{"ManualDecay 1,1 @3000"});

    Put(Cell, BlueBox_01);
    EXPECT_EQ(Loot(4), Texts{"ManualDecay 1,1 @4000"});
    EXPECT_EQ(Board.GetAllMergeItems().size(), 1);
}

TEST_F(BoardTapTest, ASpeedUpSkipsTheShorterWaitAndOnATieThatOfTheSpawn) {
    // Both timers start at 10 seconds, which makes the tie.
    Define(Drawer_01, {.Activation = MakeShared<ActivationFeatures>(Tappable(Always(Vase_01))),
                       .Spawn = Spawning(Always(Vase_01), 1)});
    Shared<MergeItem> item = Put(Cell, Drawer_01);
    // The spawn wins the tie and becomes due at once, at 4 seconds, while the activation stays at
    // 10. The board's modification time does not move either.
    EXPECT_EQ(Describe(Board.ProcessSpeedUpForCoordinate(Cell, After(4))), Texts{"SpeedUpItem 1,1 @4000"});
    EXPECT_EQ(item->Spawning().NextSpawnStorageTimestamp(), After(4));
    EXPECT_EQ(item->Activation().GetNextEstimatedActivationStorageFillStep(), After(10));
    EXPECT_EQ(Board.LastModificationTime(), Start);

    item = Put(Cell, Drawer_01);
    // Pushing the spawn to 11 seconds leaves the activation, at 10, as the shorter wait.
    item->Spawning().ManualIncreaseOfNextEstimatedSpawnStorageFillTime(Seconds(1));
    Board.ProcessSpeedUpForCoordinate(Cell, After(4));
    EXPECT_EQ(item->Spawning().NextSpawnStorageTimestamp(), After(11));
    EXPECT_EQ(item->Activation().GetNextEstimatedActivationStorageFillStep(), After(4));

    item = Put(Cell, Drawer_01, Visible, /*inBubble=*/true);
    // An item in a bubble cannot be sped up, and its timer keeps its old value.
    EXPECT_TRUE(Board.ProcessSpeedUpForCoordinate(Cell, After(4)).empty());
    EXPECT_EQ(item->Spawning().NextSpawnStorageTimestamp(), After(10));
}

TEST_F(BoardTapTest, ALevelUpNeedsAProductForTheItemWithItself) {
    // The lamp merges with a vase but has no entry for a second lamp. Levelling up looks for
    // exactly that pair, so the lamp stays and the board counts as unchanged.
    const auto pairs =
        MakeShared<MergeCollection>(std::vector<MergeCollection::Entry>{{Lamp_01, Vase_01, Always(Bottle_01)}});
    Define(Lamp_01, {.Merge = MakeShared<MergeFeatures>(pairs)});
    const Shared<MergeItem> lamp = Put(Cell, Lamp_01);
    Board.ProcessLevelUpItem(Cell, After(1), Context);
    EXPECT_EQ(Board[Cell], lamp);
    EXPECT_EQ(Board.LastModificationTime(), Start);

    Put(Cell, Bottle_01);
    EXPECT_EQ(Describe(Board.ProcessLevelUpItem(Cell, After(1), Context)), Texts{"LevelUpItem 1,1 @1000"});
    EXPECT_EQ(TypeAt(Cell), Bottle_02);
    // Bottle_02 ends its chain, so there is no further level.
    EXPECT_TRUE(Board.ProcessLevelUpItem(Cell, After(2), Context).empty());
}

TEST_F(BoardTapTest, UnlockingRevealsTheNeighboursAndUnboxingDoesNot) {
    Put(Cell, Vase_01, HiddenWithPartiallyVisibleInside);
    Put({1, 2}, Vase_01, HiddenWithVisibleInside);
    // A boxed item has to be unboxed before it can be unlocked.
    EXPECT_TRUE(Board.ProcessUnlockItemForCoordinate(Cell, After(1)).empty());
    // The act reads BecameVisible although the item is still locked afterwards. The neighbour at
    // 1,2 is not touched until the unlock.
    EXPECT_EQ(Describe(Board.ProcessUnboxItemForCoordinate(Cell, After(1))), Texts{"BecameVisible 1,1 @1000"});
    EXPECT_TRUE(Board[Cell]->IsItemLocked());
    EXPECT_EQ(Describe(Board.ProcessUnlockItemForCoordinate(Cell, After(2))),
              (Texts{"BecameVisible 1,1 @2000", "BecameVisible 1,2 @2000"}));
}

TEST_F(BoardTapTest, OpeningCollectingAndSellingApplyEachToItsOwnKind) {
    Define(Energy_01, {.Collectable = MakeShared<CollectableFeatures>(CollectableFeatures{.Collectable = true})});
    Put(Cell, Vase_01, Visible, /*inBubble=*/true);
    // The bubble blocks the sale. Clicking it removes the bubble and keeps the vase, which can
    // then be sold but not collected.
    EXPECT_TRUE(Board.ProcessSellForCoordinate(Config(), Cell, After(1)).empty());
    EXPECT_EQ(Describe(Board.ProcessBubbleClickForCoordinate(Cell, After(1))),
              Texts{"BubbleRemoved 1,1 Vase_01 @1000"});
    EXPECT_TRUE(Board.ProcessCollectForCoordinate(Cell, After(2)).empty());
    EXPECT_EQ(Describe(Board.ProcessSellForCoordinate(Config(), Cell, After(2))), Texts{"Sold 1,1 @2000"});

    Put(Cell, Energy_01);
    EXPECT_EQ(Describe(Board.ProcessCollectForCoordinate(Cell, After(3))), Texts{"Collect 1,1 Energy_01 @3000"});
    EXPECT_TRUE(Board.IsEmpty(Cell));
}

TEST_F(BoardTapTest, ABoardMayHaveItsOwnSellPrice) {
    BoardInfo info;
    info.BoardId = MergeBoardId::FromString("Fair");
    info.ItemSellCost = MakeShared<GameCurrencyCost>(Currencies::Diamonds, 7);
    // The board must be built before info is moved into the config, because it reads its id from
    // there.
    const MergeBoard fair(info.BoardId, 1, 1, Start);
    Config().Boards.Add(std::move(info));
    const MergeItem bottle = Make(Bottle_02);

    // This board has no price of its own, so the item's price applies.
    EXPECT_EQ(Board.SellPrice(bottle, Config()), MergeItem::Price(Currencies::Coins, 2));
    EXPECT_EQ(fair.SellPrice(bottle, Config()), MergeItem::Price(Currencies::Diamonds, 7));
}

} // namespace
} // namespace GameLogic
