/*
 * Plays the cleanup event called Spring through its player and developer actions and checks each
 * answer. The fixture adds the event and puts two bottles in the garage. A test has to run the
 * clock to hour 24 before play is accepted. After an action, the tests read its effect from the
 * reported analytics, the garage, the pocket, the currency gains or the event state itself.
 * Filling the 25 slots of a board is what allows the next level to be bought, while the spawner
 * item waits for the level to be started.
 */
#include "logic/actions/events/garage_cleanup_actions.h"

#include "logic/actions/debug/garage_cleanup_debug_actions.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/wallet/wallet.h"
#include "tests/support/logic/action_checks.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using enum ItemType;
using testing::ElementsAre;
using Fill = FillGarageCleanupBoardSlotAction;

const GarageCleanupEventId Spring = GarageCleanupEventId::FromString("Spring");

class GarageCleanupActions : public ActionChecks<EventTest> {
protected:
    GarageCleanupActions() {
        AddSpring();
        SetGarage({{Bottle_01, ItemVisibility::Visible}, {Bottle_02, ItemVisibility::PartiallyVisible}});
    }

    // Dereferences the lookup without a check, so call it once the event has a state, as the tests
    // do after running to hour 24.
    GarageCleanupEventModel& State() { return *Ptr(Player().GarageCleanupEvents->TryGetState(Spring)); }

    // Needs an empty board, because each of the 25 fills must succeed. The garage was given just
    // two bottles, so these fills do not depend on its stock.
    void FillAll() {
        for (int32_t slot = 0; slot < 25; ++slot) EXPECT_TRUE(Succeeds(FillRandomGarageCleanupBoardSlot()));
    }

    // The arguments are valid ones, level 0 and slot (0, 0), so a refusal comes from the state of
    // the event or feature and not from a bad coordinate.
    void ExpectPlayRefused(VantActionResult result) {
        EXPECT_TRUE(Refuses(StartGarageCleanupLevelAction(Spring), result));
        EXPECT_TRUE(Refuses(Fill(Spring, 0, 0, 0), result));
        EXPECT_TRUE(Refuses(BuyNextGarageCleanupLevelAction(Spring), result));
        EXPECT_TRUE(Refuses(ClaimGarageCleanupSpawnerItemAction(Spring), result));
    }
};

TEST_F(GarageCleanupActions, OnlyAVisitNeedsNoOpenEvent) {
    ExpectPlayRefused(ActionResult::EventIsNotActive);
    EXPECT_TRUE(Refuses(GarageCleanupEventVisited(Spring, "Hud"), ActionResult::EventNotFound));
    EXPECT_TRUE(Refuses(FillRandomGarageCleanupBoardSlot(), VantActionResult::UnknownError));
    EXPECT_TRUE(Refuses(ClearGarageCleanupBoard(), VantActionResult::UnknownError));

    RunToHour(24);
    // The event is open by now, so the changed answer shows that the feature switch blocks play on
    // its own.
    SetFeatureEnabled(GameFeatureId::GarageCleanupEvents, false);
    ExpectPlayRefused(ActionResult::GameFeatureDisabled);
    Player().IsOnline = false;
    EXPECT_TRUE(Execute(GarageCleanupEventVisited(Spring, "Hud")).IsSuccess());
    EXPECT_EQ(Reported<AnalyticsEventGarageCleanupEventVisited>().Source, "Hud") << "Also for a player who is offline";
}

TEST_F(GarageCleanupActions, ASlotTakesOneVisibleItem) {
    RunToHour(24);
    // Each row spoils one thing. Level 1 is refused while the event is at level 0, and row 5 lies
    // just past the last row.
    const std::pair<Fill, VantActionResult> refusals[] = {
        {{Spring, -1, 0, 0}, ActionResult::GarageCleanupInvalidLevel},
        {{Spring, 1, 0, 0}, ActionResult::GarageCleanupInvalidLevel},
        {{Spring, 0, 5, 0}, ActionResult::GarageCleanupInvalidSlotCoordinate},
        {{Spring, 0, 0, -1}, ActionResult::GarageCleanupInvalidSlotCoordinate},
        {{Spring, 0, 0, 1}, ActionResult::GarageCleanupItemRequirementNotMet},
    };
    for (const auto& [fill, result] : refusals) EXPECT_TRUE(Refuses(fill, result));

    EXPECT_TRUE(Succeeds(Fill(Spring, 0, 3, 0)));
    EXPECT_EQ(CountInGarage(Bottle_01), 0);
    EXPECT_EQ(CoinsGained(), 1);
    EXPECT_EQ(Reported<AnalyticsEventGarageCleanupSlotFilled>().RequiredItem, "Bottle_01");
    EXPECT_EQ(Reported<AnalyticsEventGarageCleanupSlotFilled>().RowIndex, 3);
    // The garage has no Bottle_01 left, yet the answer is about the slot, so a filled slot is
    // noticed before a missing item.
    EXPECT_TRUE(Refuses(Fill(Spring, 0, 3, 0), ActionResult::GarageCleanupSlotAlreadyFilled));
}

TEST_F(GarageCleanupActions, AStartedLevelLendsItsSpawnerOnce) {
    RunToHour(24);
    const ClaimGarageCleanupSpawnerItemAction claim(Spring);
    EXPECT_TRUE(Refuses(claim, ActionResult::GarageCleanupLevelNotStarted));
    EXPECT_TRUE(Succeeds(StartGarageCleanupLevelAction(Spring)));
    EXPECT_THAT(ReportedNames(), ElementsAre("PlayerEventGarageCleanupStarted"));
    EXPECT_TRUE(Refuses(StartGarageCleanupLevelAction(Spring), ActionResult::GarageCleanupLevelAlreadyStarted));

    EXPECT_TRUE(Succeeds(claim));
    EXPECT_THAT(Pocket(), ElementsAre(Drawer_01));
    EXPECT_EQ(Reported<AnalyticsEventGarageCleanupSpawnerItemClaimed>().BoardLevel, 0);
    EXPECT_TRUE(Refuses(claim, ActionResult::GarageCleanupSpawnerItemAlreadyClaimed));
}

TEST_F(GarageCleanupActions, TheNextLevelIsBoughtWhenTheBoardIsFull) {
    RunToHour(24);
    const BuyNextGarageCleanupLevelAction buy(Spring);
    EXPECT_TRUE(Refuses(buy, ActionResult::GarageCleanupBoardNotFilled));
    FillAll();
    EXPECT_TRUE(Refuses(FillRandomGarageCleanupBoardSlot(), VantActionResult::UnknownError));

    EXPECT_TRUE(Succeeds(buy));
    // The net change is 85 gems.
    EXPECT_EQ(GemsGained(), 110 - 25);
    // The event carries the level that was reached, not level 0 that was left.
    EXPECT_EQ(Reported<AnalyticsEventGarageCleanupBuyNextLevel>().BoardLevel, 1);
    FillAll();
    EXPECT_TRUE(Refuses(buy, ActionResult::NotEnoughCurrency)) << "The config names no price";
    // Moves from level 1 to level 2 without paying, which takes the missing price out of the way.
    State().SetNextLevel(Player());
    EXPECT_TRUE(Refuses(buy, ActionResult::GarageCleanupInvalidLevel));
}

TEST_F(GarageCleanupActions, ADeveloperFillsTheFirstSlotWithoutADrawAndCanStartOver) {
    RunToHour(24);
    State().SetNextLevel(Player());
    // A copy of the generator, not a reference, so that a draw made by the fill would show as a
    // difference.
    const RandomPCG before = *Player().Random;
    EXPECT_TRUE(Succeeds(FillRandomGarageCleanupBoardSlot()));
    EXPECT_TRUE(State().BoardModel->SlotAt(0, 0).IsFilled);
    EXPECT_EQ(*Player().Random, before);

    EXPECT_TRUE(Succeeds(ClearGarageCleanupBoard()));
    // Succeeds 25 times only if the clear also emptied slot (0, 0), filled above.
    FillAll();
    EXPECT_TRUE(Succeeds(ClearGarageCleanupBoard()));
    EXPECT_EQ(State().GetEventProgress(), 0);
    EXPECT_TRUE(State().BoardModel->PatternsClaimed.empty());
    EXPECT_EQ(State().Level, 1);
    EXPECT_TRUE(Succeeds(ResetGarageCleanupLevel()));
    EXPECT_EQ(State().Level, 0);
}

} // namespace
} // namespace GameLogic
