/*
 * Collects items through their configured actions and checks what changes for the player: coins,
 * statistics, event progress, energy, the board and the booster reports. A test first defines its
 * items, with an action name and text arguments that become an ICollectAction. Collect then builds
 * a context from the player and the garage board, and runs the action on a freshly made item.
 * Reports arrive through the analytics handler during that call and are kept in ReportedMinutes,
 * which tests read afterwards.
 */
#include "logic/board/behaviours/collectable.h"
#include "logic/analytics/board_analytics.h"
#include "logic/board/behaviours/chest.h"
#include "logic/board/behaviours/collection_context.h"
#include "logic/board/merge_board.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_extensions.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/exceptions.h"
#include "tests/logic/board/items/item_test.h"

namespace GameLogic {
namespace {

class CollectableTest : public ItemTest {
protected:
    static constexpr Coordinate Cell{1, 1};

    // Returns the definition by reference, so a caller can still set fields such as Tags before
    // the item is used.
    ItemDefinition& DefineCollectable(ItemType type, std::string action, std::vector<std::string> arguments) {
        return Define(type,
                      {.Collectable = From(CollectableFeaturesSource{None, std::move(action), std::move(arguments)})});
    }

    MergeBoard& Board() { return *Player().GarageMergeBoard; }

    void Collect(const ICollectAction& action, ItemType type) {
        Player().IsOnline = true;
        // Has to be in place before the action runs, since the report is sent while collecting.
        // Events of other kinds are let through without being recorded.
        Player().AnalyticsEventHandler = PlayerAnalyticsEventHandler([this](const auto&, const PlayerEventBase& event) {
            if (const auto* used = dynamic_cast<const AnalyticEventBoosterUsed*>(&event)) {
                ReportedMinutes.Add(used->SourceItem, used->Duration);
            }
        });

        CollectionContext context(Player(), Board());
        // The item is never put on the board; the action gets it together with Cell, the place it
        // is taken to have come from.
        const MergeItem item = Make(type);
        // A fatal failure leaves only this helper, not the test that called it, so later checks
        // there still run.
        ASSERT_TRUE(action.CanBeCollected(context, item, Start));
        EXPECT_TRUE(action.Collect(context, Cell, item, Start).empty());
    }

    void Collect(ItemType type) { Collect(*Definition(type).CollectableFeatures->CollectAction, type); }

    OrderedDictionary<ItemType, double> ReportedMinutes;
};

TEST_F(CollectableTest, CurrencyItemsPayByTheirLevel) {
    DefineCollectable(SilverCoin_03, "Currency", {"Merge", "Coins", "2"});
    DefineCollectable(GoldCoin_03, "Currency", {"Level", "Coins", "5"});
    DefineCollectable(Tools_11, "Currency", {"Merge", "Coins", "1"});

    // Both coins are of level 3: "Merge" pays 2 times 2 cubed, 16, and "Level" pays 5 times 3, 15.
    // Tools_11 pays 3500, where plain doubling would give 2048.
    for (const auto& [type, coins] : {std::pair(SilverCoin_03, 16), {GoldCoin_03, 15}, {Tools_11, 3500}}) {
        const int64_t before = Player().Wallet->GetAmountOfCoins();
        Collect(type);
        EXPECT_EQ(Player().Wallet->GetAmountOfCoins() - before, coins);
    }
    EXPECT_TRUE(Make(GoldCoin_03).IsCollectable());
    EXPECT_FALSE(Make(GoldCoin_03).CanBeSold(Config()));
    // The same coin inside a bubble can't be collected.
    EXPECT_FALSE(Make(GoldCoin_03, Visible, true).IsCollectable());
}

TEST_F(CollectableTest, OnlyFirstLevelExperienceIsCounted) {
    Define(Experience_02);
    // Built by hand and passed to the first Collect overload, so neither item needs a collectable
    // row of its own.
    const CollectCurrencyAction action(MakeShared<MergeMathBasedCollectValue>(Currencies::Experience));
    Collect(action, Experience_01);
    Collect(action, Experience_02);
    // Both items were collected with the same action, yet the count is 1: Experience_02 leaves
    // this statistic alone.
    EXPECT_EQ(Player().Statistics->GetLevel1ExperienceCollectedAmount(), 1);
}

TEST_F(CollectableTest, EventProgressIsThatOfTheNamedItem) {
    Define(EventProgress_04);
    DefineCollectable(EventProgress_01, "EventProgress", {"EventProgress_04"});
    ProgressState& progress = *Player().ProgressState;
    progress.StartNewEventBoard(MergeBoardId::LegacyEventOrrith, After(3600));
    progress.ResetEventProgress(MergeBoardId::LegacyEventOrrith);
    Collect(EventProgress_01);
    // The amount belongs to the item named in the argument, EventProgress_04, and not to the level
    // 1 item that was collected.
    EXPECT_EQ(progress.GetEventProgress(MergeBoardId::LegacyEventOrrith), 20);
}

TEST_F(CollectableTest, ATimeSkipAdvancesTheBoard) {
    Define(BrownChest_01, {.Chest = From(ChestFeaturesSource{.OpenDuration = Minutes(90)})});
    DefineCollectable(TimeSkipBooster_01, "TimeSkip", {"1h"});
    // Placed on the player's own board because that is the one Collect hands to the action. The
    // chest stands in another cell than the booster, so the skip has to reach the whole board.
    const Shared<MergeItem> chest = Board().AddItem({0, 0}, Definition(BrownChest_01), Context, Start);
    chest->Chest().StartChestOpen(Start);

    Collect(TimeSkipBooster_01);
    // One hour of the 90 minutes is skipped, which leaves 30.
    EXPECT_EQ(chest->Chest().GetChestEstimatedOpeningTime(), Start + Minutes(30));
    EXPECT_EQ(ReportedMinutes[TimeSkipBooster_01], 60);
}

TEST_F(CollectableTest, InfiniteEnergyLastsItsDuration) {
    DefineCollectable(InfiniteEnergySmall_01, "InfiniteEnergy", {"5m"});
    EXPECT_EQ(Make(InfiniteEnergySmall_01).InfiniteEnergyDuration(), Minutes(5));
    EXPECT_FALSE(Make(BronzeCoin_03).HasItemInfiniteEnergy());

    Collect(InfiniteEnergySmall_01);
    // The five minutes run from the player's current time, not from the Start passed to Collect.
    EXPECT_EQ(PlayerExtensions::GetEstimatedInfiniteEnergyEndTime(Player()), Player().CurrentTime() + Minutes(5));
    EXPECT_EQ(ReportedMinutes[InfiniteEnergySmall_01], 5);
}

TEST_F(CollectableTest, ATransformFillsTheVacatedCellAndIsReportedByTag) {
    Define(BoosterActivated_01);
    DefineCollectable(Booster_01, "Transform", {"BoosterActivated_01"});
    DefineCollectable(Booster_02, "Transform", {"BoosterActivated_01"}).Tags = std::vector<std::string>{"Booster"};
    // One shared tag is enough for a report: Booster_02 has "Booster" but not "Bonus", while
    // Booster_01 has no tags set here and goes unreported.
    Config().SharedGlobals.Edit().ItemTagsRequiringBoosterAnalytics = std::vector<std::string>{"Bonus", "Booster"};

    Collect(Booster_01);
    EXPECT_EQ(Board()[Cell]->ItemType(), BoosterActivated_01);
    EXPECT_EQ(ReportedMinutes.Count(), 0);
    Collect(Booster_02);
    // A transform has no duration, so it is reported with 0 minutes.
    EXPECT_EQ(ReportedMinutes[Booster_02], 0);
}

TEST_F(CollectableTest, ActionsCompareByValueAndBadRowsAreRefused) {
    using ItemsConfigExtensions::ConstructCollectAction;
    const auto coins = ConstructCollectAction("Currency", {"Merge", "Coins", "2"});
    EXPECT_TRUE(coins->Equals(*ConstructCollectAction("Currency", {"Merge", "Coins", "2"})));
    EXPECT_FALSE(coins->Equals(*ConstructCollectAction("Currency", {"Level", "Coins", "2"})));
    // Equal durations don't make equal actions; the kind of action counts too.
    EXPECT_FALSE(TimeSkipCollectAction(Minutes(1)).Equals(InfiniteEnergyCollectAction(Minutes(1))));

    // The four refusals are an unknown action, a missing duration, an unknown way of reckoning the
    // value and a missing amount.
    EXPECT_THROW(ConstructCollectAction("Eat", {"1"}), InvalidOperationException);
    EXPECT_THROW(ConstructCollectAction("TimeSkip", {}), InvalidOperationException);
    EXPECT_THROW(ConstructCollectAction("Currency", {"Square", "Coins", "2"}), InvalidOperationException);
    EXPECT_THROW(ConstructCollectAction("Currency", {"Merge", "Coins"}), InvalidOperationException);
}

} // namespace
} // namespace GameLogic
