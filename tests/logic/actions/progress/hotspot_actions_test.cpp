/*
 * Checks when a hotspot may become visible and when it may be completed. The fixture links two of
 * them: completing the statue is the condition for the gate to appear. Each refusal is checked
 * twice, through the operation that names the exact reason and through the action, which gives a
 * more general result. Successful actions are followed into the boards, the wallet, the discovered
 * items and the analytics.
 */
#include "logic/actions/progress/hotspot_actions.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/analytics/board_analytics.h"
#include "logic/player/hotspots/hotspot_actions.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

/// Completing this one is a milestone.
constexpr HotspotId Statue = HotspotId::DrivewayStatueFixMissingCan;
constexpr HotspotId Gate = HotspotId::DrivewayGateFirstHotspot;
// A valid id that the fixture gives no definition.
constexpr HotspotId Unknown = HotspotId::DrivewayRemoveTree;

class HotspotActions : public ActionTest {
protected:
    /// The statue takes two Wood_01 and 30 coins, and opens the gate, which takes level 3.
    HotspotActions() {
        AddChain(Config(), "Wood", {Wood_01});
        AddChain(Config(), "Lamp", {Lamp_01});
        AddChain(Config(), "Bottle", {Bottle_01});

        HotspotDefinition statue;
        statue.Id = Statue;
        statue.Type = HotspotType::MergeGoal;
        statue.Area = "Driveway";
        statue.Requirements =
            RequirementList{MakeShared<PlayerItemRequirement>(Wood_01, 2),
                            MakeShared<CostRequirement>(MakeShared<GameCurrencyCost>(Currencies::Coins, 30))};
        statue.Rewards = RewardList{MakeShared<RewardExperience>(7, CurrencySource::HotspotCompleted)};
        // The link is stored on the parent. The gate's own definition does not name the statue.
        statue.OpensAfterCompletion = std::vector{Gate};
        // Appearing and completing discover different chains, so a discovered Lamp_01 or Bottle_01
        // tells which list of actions has run.
        statue.AppearActions = Discover("Lamp");
        statue.CompletionActions = Discover("Bottle");
        Config().HotspotDefinitions.Add(std::move(statue));

        HotspotDefinition gate;
        gate.Id = Gate;
        gate.Type = HotspotType::UnlockArea;
        gate.UnlockedAtLevel = 3;
        Config().HotspotDefinitions.Add(std::move(gate));
    }

    static DirectorActionList Discover(std::string_view chain) {
        return {MakeShared<DiscoverMergeChain>(MergeChainId::FromString(chain))};
    }

    // The action hides the reason behind UnknownError, so the reason is taken from the operation.
    // The return list must still receive exactly one entry, false.
    void ExpectCannotComplete(HotspotId id, HotspotCompletionAttempt reason) {
        EXPECT_EQ(MasterFunctions::CheckIfHotspotCanBeCompleted(id, Player().GetMergeBoards(), Player()), reason);

        const auto completed = MakeReturnList<bool>();
        EXPECT_TRUE(RefusesOnCommit(TryToCompleteHotspot(id, completed), VantActionResult::UnknownError));
        EXPECT_THAT(*completed, ElementsAre(false));
    }

    // Not for an id without a definition, which the action refuses with NoHotspotDefinition
    // instead.
    void ExpectCannotAppear(HotspotId id, HotspotMakeVisibleAttempt reason) {
        EXPECT_EQ(MasterFunctions::CheckIfHotspotCanBeMadeVisible(id, FinishedConfig(), Progress()), reason);
        EXPECT_TRUE(Refuses(TryMakeHotspotVisible(id), VantActionResult::UnknownError));
    }
};

TEST_F(HotspotActions, AHotspotAppearsOnceAndAfterItsParents) {
    EXPECT_TRUE(Refuses(TryMakeHotspotVisible(Unknown), ActionResult::NoHotspotDefinition));
    ExpectCannotAppear(Gate, HotspotMakeVisibleAttempt::ParentNotCompleted);

    EXPECT_TRUE(Succeeds(TryMakeHotspotVisible(Statue)));
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Lamp_01));
    EXPECT_EQ(Reported<AnalyticsEventMergeGoalUnlocked>().MergeGoalsOpen, 1);
    ExpectCannotAppear(Statue, HotspotMakeVisibleAttempt::AlreadyVisible);

    // Moves the statue from visible to completed by hand, without its cost or completion actions.
    // Left among the visible ones, it could still be refused as AlreadyVisible.
    Progress().RemoveVisibleHotspot(Statue);
    Progress().AddCompletedHotspot(Statue);
    ExpectCannotAppear(Statue, HotspotMakeVisibleAttempt::AlreadyCompleted);
    EXPECT_TRUE(Succeeds(TryMakeHotspotVisible(Gate)));
}

TEST_F(HotspotActions, AMergeGoalTakesAllThatItAsksForOrNothing) {
    ExpectCannotComplete(Unknown, HotspotCompletionAttempt::MissingDefinition);
    ExpectCannotComplete(Statue, HotspotCompletionAttempt::NotVisible);

    Progress().AddVisibleHotspot(Statue);
    Place({0, 0}, Wood_01, Visible, /*inBubble=*/true);
    Place({1, 0}, Wood_01);
    // Two Wood_01 lie on the board, but the bubbled one does not count, so one is missing.
    ExpectCannotComplete(Statue, HotspotCompletionAttempt::MissingItems);

    // The second Wood_01 comes from the event board, as the requirement is counted over all
    // boards. What remains lacking is the coins.
    Player().EventMergeBoard->AddItem({0, 0}, Definition(Wood_01), Context, Start);
    SpendAll(Currencies::Coins);
    ExpectCannotComplete(Statue, HotspotCompletionAttempt::UnableToCoverCost);

    Wallet().AddCoins(30, CurrencySource::TestCase);
    const auto completed = MakeReturnList<bool>();
    EXPECT_TRUE(Succeeds(TryToCompleteHotspot(Statue, completed)));

    EXPECT_THAT(*completed, ElementsAre(true));
    // The bubbled Wood_01 is left. The two that were taken came from different boards.
    EXPECT_EQ(Board().CountItemsOfType(Wood_01), 1);
    EXPECT_EQ(Player().EventMergeBoard->CountItemsOfType(Wood_01), 0);
    // Exactly the 30 coins added above were spent.
    EXPECT_EQ(Wallet().GetAmountOfCoins(), 0);
    EXPECT_EQ(Wallet().GetAmountOfExperience(), 7);
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(Bottle_01));
    EXPECT_EQ(Reported<AnalyticsEventMergeGoalsCompleted>().CompletedHotSpots, 1);
    EXPECT_EQ(Reported<AnalyticsEventMergeGoalsCompleted>().AreaName, "Driveway");
    EXPECT_EQ(ReportedNames().back(), "TriggerEventCassimerWendleighEventCompleted");

    // Completion removes the statue from the visible hotspots, so a second attempt is told
    // NotVisible.
    ExpectCannotComplete(Statue, HotspotCompletionAttempt::NotVisible);
}

TEST_F(HotspotActions, AnAreaUnlocksAtItsLevel) {
    // Made visible directly, so the uncompleted statue does not matter and the level alone
    // decides. Level 2 is too low and level 3 is enough.
    Progress().AddVisibleHotspot(Gate);
    Progress().SetCurrentPlayerLevel(2);
    ExpectCannotComplete(Gate, HotspotCompletionAttempt::LevelNotHighEnough);

    Progress().SetCurrentPlayerLevel(3);
    EXPECT_TRUE(Succeeds(TryToCompleteHotspot(Gate)));
    EXPECT_TRUE(Progress().HasHotspotBeenCompleted(Gate));
}

} // namespace
} // namespace GameLogic
