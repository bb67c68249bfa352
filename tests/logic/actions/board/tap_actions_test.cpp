/*
 * Checks what a tap on an item does and what it costs: producers take energy, while chests,
 * bubbles and cobwebs can take diamonds. The tests place an item at Here, let time pass where the
 * item needs it, and run the action. They then compare the steps collected in the fixture's Acts
 * list, the wallet and the reported analytics events. A tap that gives nothing can still succeed,
 * which these tests keep apart from a refusal.
 */
#include "logic/actions/board/tap_actions.h"
#include "logic/actions/board/set_active_merge_board.h"
#include "logic/analytics/board_analytics.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/board/behaviours/activation.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/chest.h"
#include "logic/player/player_extensions.h"
#include "tests/logic/actions/board/board_action_test.h"

namespace GameLogic {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TapActions : public BoardActionTest {
protected:
    // A producer has nothing to give when it is placed. Five minutes on the active garage board
    // give it one activation, so a second tap right after the first finds it empty.
    void PlaceReadyProducer() {
        Place(Here, Producer);
        WaitInGarage(Minutes(5));
    }

    // Builds a new action for Here on each call, with Acts as the list that receives its steps.
    // Only the energy test passes another board.
    auto Tap(MergeBoardId board = Garage) {
        return TryMergeBoardProcessActivationForCoordinate(board, Here.X, Here.Y, Acts);
    }
    auto TapChest() { return TryMergeBoardProcessChestClickForCoordinate(Garage, Here.X, Here.Y, Acts); }
};

TEST_F(TapActions, AProducerTakesEnergyOnlyWhenItGivesSomething) {
    PlaceReadyProducer();

    EXPECT_TRUE(Succeeds(Tap()));
    EXPECT_EQ(TakeSteps(), Steps{Step::ManualSpawned});
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Wood_01));
    EXPECT_EQ(Wallet().GetAmountOfEnergy(), 99);
    // Spending from the full amount starts the refill clock at the current time.
    EXPECT_EQ(Wallet().GetNextPossibleEnergyRefillTime(), Player().CurrentTime() + EnergyRestoreDuration);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::ActivateSpawner);

    // The one stored activation is used up, so this tap succeeds without a step and without taking
    // energy.
    EXPECT_TRUE(SucceedsIdly(Tap()));
    EXPECT_THAT(*Acts, IsEmpty());
}

TEST_F(TapActions, EnergyIsCheckedFirstUnlessItIsInfinite) {
    PlaceReadyProducer();
    SpendAll(Currencies::Energy);
    // Both the board and the energy are wrong here. The answer names the energy, which shows which
    // check comes first.
    EXPECT_TRUE(Refuses(Tap(Nowhere), ActionResult::NotEnoughCurrency));

    PlayerExtensions::AddInfiniteEnergy(Player(), Minutes(1));
    EXPECT_TRUE(Succeeds(Tap()));
    EXPECT_EQ(Wallet().GetAmountOfEnergy(), 0);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::InfiniteEnergy);
    // The report still carries the usual cost of 1, although the wallet stays at 0.
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CostSoft, 1);
}

TEST_F(TapActions, AFreeTapLeavesTheWalletAlone) {
    Config().SharedGlobals.Edit().DefaultActivationCost = 0;
    PlaceReadyProducer();

    EXPECT_TRUE(Succeeds(Tap()));
    // With a cost of 0 no currency event goes out, so the discovery is the only report.
    EXPECT_THAT(ReportedNames(), ElementsAre("AnalyticsEventItemDiscovered"));
}

TEST_F(TapActions, OnlyTheActiveBoardTicks) {
    const MergeItem& producer = Place(Here, Producer);

    EXPECT_TRUE(Succeeds(SetActiveMergeBoard(Nowhere)));
    Advance(Minutes(5));
    EXPECT_FALSE(producer.Activation().CanBeActivated());

    EXPECT_TRUE(Succeeds(SetActiveMergeBoard(Garage)));
    // The five minutes passed while another board was active. A single tick after the switch back
    // is enough for the producer to catch up.
    Tick();
    EXPECT_TRUE(producer.Activation().CanBeActivated());
}

TEST_F(TapActions, AChestGivesItsLootAfterItsCountdown) {
    Place(Here, Chest);
    EXPECT_TRUE(Succeeds(TryToStartChestOpen(Garage, Here)));
    EXPECT_TRUE(Refuses(TryToStartChestOpen(Garage, Here), ActionResult::WouldNotBeValidChestOpen));
    // Tapping a chest during its countdown is no error, but it gives nothing.
    EXPECT_TRUE(SucceedsIdly(TapChest()));

    WaitInGarage(Minutes(11));
    EXPECT_TRUE(Succeeds(TapChest()));
    EXPECT_THAT(TakeSteps(), Contains(Step::ManualSpawned));
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Wood_03));
}

TEST_F(TapActions, AFastOpenTellsOnlyItsListWhetherItWasPaid) {
    MergeItem& chest = Place(Here, Chest);
    // The countdown starts directly on the model, and time stands still for the rest of the test.
    // The cost computed for Start is therefore exactly what the action charges, which leaves 0
    // diamonds.
    chest.Chest().StartChestOpen(Start);
    const auto outcomes = MakeReturnList<CurrencyUsageResult>();
    SpendAll(Currencies::Diamonds);
    EXPECT_TRUE(SucceedsIdly(TryToFastOpenChest(Garage, Here, outcomes)));

    Wallet().AddDiamonds(chest.Chest().GetFastOpenCost(Start).second, CurrencySource::TestCase);
    EXPECT_TRUE(Succeeds(TryToFastOpenChest(Garage, Here, outcomes)));
    EXPECT_TRUE(chest.Chest().IsReadyForOpen(Start));
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), 0);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::ChestFastOpen);

    EXPECT_TRUE(
        RefusesOnCommit(TryToFastOpenChest(Garage, Here, outcomes), ActionResult::WouldNotBeValidChestFastOpen));
    // Three attempts leave two entries: the unpaid one and the paid one. The refused third attempt
    // adds nothing.
    EXPECT_THAT(*outcomes, ElementsAre(CurrencyUsageResult::NotEnough, CurrencyUsageResult::UsageOk));
}

TEST_F(TapActions, ABubbleIsPaidForBeforeItPops) {
    Define(Lamp_01, {.Bubble = From(BubbleFeaturesSource{None, Minutes(1), Currencies::Diamonds, 60})});
    Place(Here, Lamp_01, Visible, /*inBubble=*/true);
    Place(There, Lamp_01, Visible, /*inBubble=*/true);

    EXPECT_TRUE(Succeeds(ProcessBubbleClick(Garage, Here, Acts)));
    EXPECT_EQ(TakeSteps(), Steps{Step::BubbleRemoved});
    EXPECT_FALSE(Board()[Here]->Bubble().IsInsideBubble());
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::BubblePurchase);
    EXPECT_EQ(Reported<AnalyticsEventBubblePurchased>().BubbleCostInDiamonds, 60);

    // The first bubble took 60 of the 100 diamonds, and the 40 left do not pay for the second.
    EXPECT_TRUE(RefusesOnCommit(ProcessBubbleClick(Garage, There), ActionResult::NotEnoughCurrency));
}

TEST_F(TapActions, ACobwebCostsThreeTimesTheItemsRoundedValue) {
    // The value 2.5 is rounded to 3 before it is tripled, so the price is 9 and 100 diamonds
    // become 91. Tripling first would give 7.5, which cannot lead to that balance.
    Define(Lamp_01).CostInDiamonds = F64::FromInt(5) / F64::FromInt(2);
    Place(Here, Lamp_01, PartiallyVisible);
    Place(There, Lamp_01, PartiallyVisible);

    EXPECT_TRUE(Succeeds(ProcessUnlockItem(Garage, Here, Acts)));
    EXPECT_EQ(TakeSteps(), Steps{Step::BecameVisible});
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Lamp_01));
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), 91);
    EXPECT_EQ(Reported<AnalyticsEventCurrencySink>().CurrencySinkTag, CurrencySink::CleanDust);

    SpendAll(Currencies::Diamonds);
    EXPECT_TRUE(RefusesOnCommit(ProcessUnlockItem(Garage, There), ActionResult::NotEnoughCurrency));
}

} // namespace
} // namespace GameLogic
