/*
 * Checks collecting, selling, undoing a sale and speeding up single items in the garage. An action
 * changes the board and the wallet and adds its acts to the shared list, and the tests compare all
 * three. A sale is remembered in the player's progress, from where an undo places the item again,
 * so undo tests begin with a sale.
 */
#include "logic/actions/board/item_actions.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/chest.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemActions : public BoardActionTest {
protected:
    // Takes the step of the sale out of the list, so that a later check sees only what the undo
    // added.
    void PlaceAndSell(ItemType type) {
        Place(Here, type);
        EXPECT_TRUE(Succeeds(TryMasterFunctionsSellItemFromBoard(Garage, Here, Acts)));
        EXPECT_EQ(TakeSteps(), Steps{Step::Sold});
    }

    testing::AssertionResult Undo() { return Succeeds(TryMasterFunctionsUndoSellItem(Garage, Acts)); }
};

TEST_F(ItemActions, CollectingIsReportedBeforeItPays) {
    Place(Here, Coin);

    EXPECT_TRUE(Succeeds(TryMasterFunctionsCollectItemFromBoard(Garage, Here, Acts)));

    EXPECT_THAT(*Acts, ElementsAre(MergeBoardAct(Step::Collect, &Definition(Coin), Here, Start)));
    EXPECT_EQ(TypeAt(Here), None);
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 115);
    // The event holds the balance of 100 from before the payment, while the wallet already has the
    // 15 coins for the third level.
    EXPECT_EQ(Reported<AnalyticsEventEventProgressCollected>().SaldoCoins, 100);
}

TEST_F(ItemActions, CollectingDiscoversWhatTheItemTurnsInto) {
    Define(Lamp_01, {.Collectable = From(CollectableFeaturesSource{None, "Transform", {"Wood_02"}})});
    Place(Here, Lamp_01);

    EXPECT_TRUE(Succeeds(TryMasterFunctionsCollectItemFromBoard(Garage, Here)));
    EXPECT_EQ(TypeAt(Here), Wood_02);
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Wood_02));
}

TEST_F(ItemActions, UndoingASaleTakesItsPriceBackAndKeepsItRemembered) {
    PlaceAndSell(Wood_03);
    EXPECT_EQ(TypeAt(Here), None);
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 104) << "a third level sells for 4";
    // An older event's board has nothing to undo and succeeds without effect, while an id that
    // belongs to no board is refused.
    EXPECT_TRUE(SucceedsIdly(TryMasterFunctionsUndoSellItem(MergeBoardId::LegacyEventOrrith)));
    EXPECT_TRUE(Refuses(TryMasterFunctionsUndoSellItem(Nowhere), ActionResult::InvalidMergeBoardId));

    EXPECT_TRUE(Undo());
    EXPECT_EQ(TakeSteps(), Steps{Step::Added});
    EXPECT_EQ(TypeAt(Here), Wood_03);
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 100);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::UndoItemSale);
    EXPECT_TRUE(Progress().CanUndoSell());

    EXPECT_TRUE(Succeeds(ProgressStateClearUndoSellItem()));
    EXPECT_TRUE(SucceedsIdly(TryMasterFunctionsUndoSellItem(Garage)));
}

TEST_F(ItemActions, AnUndoNeedsNeitherCoinsNorRoom) {
    PlaceAndSell(Wood_03);
    // Spends the 4 coins from the sale too, so the undo cannot take its price from the wallet and
    // must go through all the same.
    SpendAll(Currencies::Coins);
    FillEmptyCells(Wood_01);

    EXPECT_TRUE(Undo());
    // The full board has a Wood_01 in the old cell. It is removed first and goes to the pocket,
    // then the sold item is added in its place.
    EXPECT_EQ(TakeSteps(), (Steps{Step::Removed, Step::Added}));
    EXPECT_EQ(TypeAt(Here), Wood_03);
    EXPECT_THAT(Pocket(), ElementsAre(Wood_01));
}

TEST_F(ItemActions, ARepeatedUndoPlacesASeparateItemNearby) {
    PlaceAndSell(Chest);
    EXPECT_TRUE(Undo());
    // The sale stays remembered, so a second undo works as well. The first chest stands in the old
    // cell and the board has room, so the new one goes elsewhere.
    EXPECT_TRUE(Undo());
    const Coordinate second = Acts->back().ToCoordinate;
    ASSERT_NE(second, Here);

    // Opening one chest must not start the other, nor the remembered one: the three may not share
    // their state.
    Board()[Here]->Chest().StartChestOpen(Start);
    EXPECT_FALSE(Board()[second]->Chest().IsOpening(Start));
    Board()[second]->Chest().StartChestOpen(Start);
    EXPECT_FALSE(Progress().GetUndoSellItem().Item->Chest().IsOpening(Start));
}

TEST_F(ItemActions, ASpeedUpHappensOnlyWhenItCanBePaid) {
    const MergeItem& producer = Place(Here, Producer);
    SpendAll(Currencies::Diamonds);
    EXPECT_TRUE(SucceedsIdly(TryMasterFunctionsSpeedUpItemOnBoard(Garage, Here, Acts)));
    EXPECT_THAT(*Acts, IsEmpty());

    // Adds exactly the price at this moment, so the balance of 0 below shows that the full cost
    // was taken, and no more.
    Wallet().AddDiamonds(producer.GetSpeedUpCost(Context, Start).second, CurrencySource::TestCase);
    EXPECT_TRUE(Succeeds(TryMasterFunctionsSpeedUpItemOnBoard(Garage, Here, Acts)));
    EXPECT_EQ(TakeSteps(), Steps{Step::SpeedUpItem});
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), 0);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::SpeedUpItem);

    // The first cycle takes 4 minutes, so only the speed-up can have made the producer ready after
    // one second.
    WaitInGarage(Seconds(1));
    EXPECT_TRUE(producer.Activation().CanBeActivated());
}

} // namespace
} // namespace GameLogic
