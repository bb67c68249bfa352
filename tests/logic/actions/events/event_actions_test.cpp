/*
 * Checks board events and shop events over their whole course: starting, tasks, points and levels,
 * offers, extension and resolving. The fixture puts one event of each kind into the config, and a
 * test moves the player through time with RunToHour before it uses an event's state. At hour 24
 * both events are active, and at hour 72 the board event is in its review. Actions of both kinds
 * are run side by side where they follow the same rules, and the debug actions are checked against
 * the same config.
 */
#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/events/board_event_actions.h"
#include "logic/actions/events/shop_event_actions.h"
#include "logic/analytics/reward_analytics.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/purchase_contents.h"
#include "tests/support/logic/action_checks.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using enum ItemType;
using testing::ElementsAre;

const EventId Fair = EventId::FromString("Fair");
const EventId Market = EventId::FromString("Market");
const EventId Unknown = EventId::FromString("Unknown");
const EventCurrencyId Tickets = EventCurrencyId::FromString("Tickets");
const EventOfferId Prize = EventOfferId::FromString("Prize");
// An offer that the config has but the market does not list.
const EventOfferId Elsewhere = EventOfferId::FromString("Elsewhere");
const InAppProductId Extension = InAppProductId::FromString("Extension");

EventTaskId Task(const char* id) {
    return EventTaskId::FromString(id);
}

class EventActions : public ActionChecks<EventTest> {
protected:
    // Adds both events with their offers and product, and fills the garage with two Bottle_01 and
    // one Bottle_02. It has to run before anything else in a test, since the helpers below look up
    // what it adds.
    void AddEvents(const Row& changesOfFair = {}) {
        InAppProductInfo product;
        product.ProductId = Extension;
        product.HasDynamicContent = true;
        Config().InAppProducts.Add(std::move(product));
        // The test's own columns are laid over the default row, so a test names only what differs.
        AddFair(Row{{"ExtensionInAppProduct", "Extension"}} + changesOfFair);
        AddOffer("Prize", {{"MaxPurchases", "1"}});
        AddOffer("Elsewhere");
        // Only Prize is listed, which makes Elsewhere a known offer that this event does not sell.
        AddMarket({{"Offers", "Prize"}});
        SetGarage({{Bottle_01, ItemVisibility::Visible},
                   {Bottle_02, ItemVisibility::Visible},
                   {Bottle_01, ItemVisibility::Visible}});
    }

    const BoardEventInfo& FairInfo() { return FinishedConfig().BoardEvents[Fair]; }
    const ShopEventInfo& MarketInfo() { return FinishedConfig().ShopEvents[Market]; }
    // The player has a state of the event only after it has started. A test therefore calls
    // RunToHour before this, and the same goes for MarketState.
    BoardEventModel& FairState() { return *Ptr(Player().BoardEvents->TryGetState(Fair)); }
    ShopEventModel& MarketState() { return *Ptr(Player().ShopEvents->TryGetState(Market)); }
    int64_t TicketCount() { return Player().Wallet->GetEventCurrencyCount(Tickets); }
};

TEST_F(EventActions, AnEventThatThePlayerHasNoStateOfIsNotFound) {
    AddEvents();
    // Expects EventNotFound from each action it is given. The inner lambda is needed because the
    // check is a statement, which cannot stand directly in a fold expression.
    const auto refusesAll = [&](const auto&... actions) {
        ([&] { EXPECT_TRUE(Refuses(actions, ActionResult::EventNotFound)); }(), ...);
    };
    // Two ids are in the config but have not started, one is in no config row, and one is empty.
    // Each id goes to the board actions and to the shop actions, so an event of the wrong kind is
    // covered as well.
    for (const EventId id : {Fair, Market, Unknown, EventId()}) {
        refusesAll(SetGameEventSeenState(id), UpdateBoardEventLastSeenState(id),
                   TryCompleteCurrentEventTask(id, Task("Start")), TryClaimBoardEventLevelReward(id),
                   TryPlayerPurchaseEventShopOffer(id, Prize), TryPlayerPurchaseEventShopOffer(id, Elsewhere),
                   TryClaimShopEventLevelReward(id), UpdateShopEventLastSeenState(id),
                   DebugCompleteCurrentEventTask(id, Task("Start")), DebugReachTargetBoardEventLevel(id, 1),
                   DebugReachTargetShopEventLevel(id, 1));
        // Points for an event without a state are ignored, not refused.
        EXPECT_TRUE(SucceedsIdly(AddEventPoints(id, 5)));
    }
    // The start and end actions get the id of the other kind of event on purpose.
    refusesAll(BoardEventPhaseNoted(FairInfo()), ResolveBoardEvent(FairInfo()), SkipBoardEventExtension(FairInfo()),
               ResolveShopEvent(MarketInfo()), StartBoardEvent(Market), StartShopEvent(Fair), EndBoardEvent(Market),
               EndShopEvent(Fair), DebugPlayerPurchaseEventShopOffer(Fair, Prize));
    // Expiring an offer answers in its own way: Fair has no offers to look in, while the market
    // has Prize but is not running.
    EXPECT_TRUE(Refuses(DebugPlayerExpireShopOffer(Fair, Prize), ActionResult::EventOfferNotFound));
    EXPECT_TRUE(Refuses(DebugPlayerExpireShopOffer(Market, Prize), ActionResult::EventIsNotActive));
}

TEST_F(EventActions, ATaskTakesItsItemsFromAllBoardsAndOnlyWhileItIsAvailable) {
    AddEvents();
    RunToHour(24);
    // Left exists but only opens up once Start is completed. Until then it gets the same answer as
    // a task that is not there.
    for (const char* task : {"Left", "Nowhere"}) {
        EXPECT_TRUE(Refuses(TryCompleteCurrentEventTask(Fair, Task(task)), ActionResult::EventTaskIdNotFound));
    }

    EXPECT_TRUE(Succeeds(TryCompleteCurrentEventTask(Fair, Task("Start"))));
    EXPECT_EQ(CountInGarage(Bottle_01), 1);
    // The list fixes the order too: the points are reported after the first task change and before
    // the other two.
    EXPECT_THAT(ReportedNames(), ElementsAre("AnalyticGameEventStateChanged", "AnalyticsBoardEventTaskChanged",
                                             "AnalyticsPlayerEventPointsRewardGained", "AnalyticsBoardEventTaskChanged",
                                             "AnalyticsBoardEventTaskChanged"));
    EXPECT_EQ(Reported<AnalyticsBoardEventTaskChanged>().State, "completed");
    EXPECT_EQ(Reported<AnalyticsPlayerEventPointsRewardGained>().TotalAfterAdd, 35);

    EXPECT_TRUE(Succeeds(TryCompleteCurrentEventTask(Fair, Task("Right"))));
    // Nothing of Bottle_02 is left in the garage or on the event's own board, so the task drew on
    // both.
    EXPECT_EQ(CountInGarage(Bottle_02) + FairState().MergeBoard->CountItemsOfType(Bottle_02), 0);
    EXPECT_TRUE(Succeeds(TryCompleteCurrentEventTask(Fair, Task("Left"))));
    // Up has become available by now, or the answer would be EventTaskIdNotFound. Only its items
    // are missing.
    EXPECT_TRUE(
        Refuses(TryCompleteCurrentEventTask(Fair, Task("Up")), ActionResult::ItemRequirementsNotMetFromMergeBoards));
}

TEST_F(EventActions, LevelsAreClaimedOneByOneOrAllWhenSeen) {
    AddEvents();
    RunToHour(24);
    // Plays the same course for either kind of event. It works on the state's common base and
    // takes the two actions that differ as arguments.
    const auto play = [&](EventId id, ExtendableGameEventStateBase& state, const auto& claim, const auto& markSeen) {
        // The gems add up over both calls of this lambda, so each call measures from its own
        // starting point.
        const int64_t gems = GemsGained();
        EXPECT_TRUE(Succeeds(AddEventPoints(id, 10)));
        EXPECT_TRUE(Succeeds(claim));
        EXPECT_EQ(GemsGained() - gems, 1);
        EXPECT_EQ(Reported<AnalyticsGameEventLevelUp>().ClaimedLevel, 0);
        EXPECT_EQ(Reported<AnalyticsGameEventLevelUp>().AutoClaim, claim.AutoClaim);
        // Ten points reach one level only, and that one has just been claimed.
        EXPECT_TRUE(Refuses(claim, ActionResult::EventLevelNotReached));

        // These 50 points bring the total to 60. Marking the event as seen then pays the levels
        // that are still open, 6 gems on top of the 1 claimed before, and notes 60 as the points
        // last seen.
        state.AddPoints(50);
        EXPECT_TRUE(Succeeds(markSeen));
        EXPECT_EQ(GemsGained() - gems, 7);
        EXPECT_EQ(state.LastSeenPoints, 60);
    };
    play(Fair, FairState(), TryClaimBoardEventLevelReward(Fair), UpdateBoardEventLastSeenState(Fair));
    play(Market, MarketState(), TryClaimShopEventLevelReward(Market, /*autoClaim=*/false),
         UpdateShopEventLastSeenState(Market));
}

TEST_F(EventActions, WhatTheViewsHaveShownIsNoted) {
    AddEvents({{"StartPopupId", "Start"}});
    RunToHour(24);
    // Cleared by hand so that the checks below can tell whether an action sets it.
    FairState().NotedPhasePreview = false;
    BoardEventPhaseNoted noted(FairInfo());
    noted.NoteReviewState = true;
    // Noting the review alone leaves the state as it is.
    EXPECT_TRUE(SucceedsIdly(noted));
    noted.NoteActiveState = true;
    EXPECT_TRUE(Succeeds(noted));
    EXPECT_TRUE(FairState().NotedPhaseActive && !FairState().NotedPhasePreview);
    // False means that there is nothing to note. It does not clear the mark, so the active phase
    // stays noted while the preview is added.
    noted.NoteActiveState = false;
    noted.NotePreviewState = true;
    EXPECT_TRUE(Succeeds(noted));
    EXPECT_TRUE(FairState().NotedPhaseActive && FairState().NotedPhasePreview);

    SetGameEventSeenState seen(Fair);
    // The mark can be set and taken back, and the report about the first task goes out both times.
    for (const bool isSeen : {true, false}) {
        seen.IsSeen = isSeen;
        EXPECT_TRUE(Succeeds(seen));
        EXPECT_EQ(FairState().IsEventSeen, isSeen);
        EXPECT_EQ(Reported<AnalyticsBoardEventTaskChanged>().State, "unlocked");
        EXPECT_EQ(Reported<AnalyticsBoardEventTaskChanged>().EventTaskId, Task("Start"));
    }
}

TEST_F(EventActions, AnEventWithoutAFirstTaskIsSeenWithoutAReport) {
    AddEvents({{"InitialTask", ""}});
    RunToHour(24);
    EXPECT_TRUE(Succeeds(SetGameEventSeenState(Fair)));
    // The report names the event's first task. Without one, only the mark is set.
    EXPECT_TRUE(FairState().IsEventSeen && ReportedNames().empty());
}

TEST_F(EventActions, AnExtensionIsSoldInTheReviewUpToTheSafetyMargin) {
    AddEvents({{"ExtensionPurchaseSafetyMargin", "1h"}});
    const PlayerPreparePurchaseGameEventExtension prepare(FairInfo());
    RunToHour(24);
    // The event is still running at hour 24, and an extension is sold only in the review.
    EXPECT_TRUE(Refuses(prepare, ActionResult::EventCannotBeExtended));

    RunToHour(72);
    EXPECT_TRUE(Succeeds(prepare));
    EXPECT_TRUE(Player().PendingDynamicPurchaseContents.ContainsKey(Extension));

    // Advances to one second before hour 83, whatever the player's time is now. The next second
    // reaches hour 83 itself, which is already refused: the margin of 1 hour counts back from hour
    // 84 and includes its first moment.
    Advance(Hour(83) - Player().CurrentTime() - VantDuration::FromSeconds(1));
    EXPECT_TRUE(Succeeds(prepare));
    Advance(VantDuration::FromSeconds(1));
    EXPECT_TRUE(Refuses(prepare, ActionResult::EventExtensionBeyondSafetyMargin));
}

TEST_F(EventActions, SkippingTheExtensionLetsTheRewardsThatWaitedBeResolved) {
    AddEvents({{"Levels", "AtEnd"}});
    RunToHour(24);
    // Completes the task without its items, which gives the event points. Seeing them does not pay
    // out here, because these levels wait for the end.
    Execute(DebugCompleteCurrentEventTask(Fair, Task("Start")));
    Execute(UpdateBoardEventLastSeenState(Fair));
    // While the event is active it cannot be resolved.
    EXPECT_TRUE(Refuses(ResolveBoardEvent(FairInfo()), ActionResult::EventUnableToResolve));

    RunToHour(72);
    EXPECT_TRUE(Succeeds(SkipBoardEventExtension(FairInfo())));
    // Skipping is final: the extension that could be sold in the review is no longer available.
    EXPECT_TRUE(Refuses(PlayerPreparePurchaseGameEventExtension(FairInfo()), ActionResult::EventCannotBeExtended));
    EXPECT_TRUE(Succeeds(ResolveBoardEvent(FairInfo())));
    EXPECT_EQ(GemsGained(), 3);
    EXPECT_EQ(Reported<AnalyticGameEventStateChanged>().State, "event_resolved");
    // An event is resolved once, so the 3 gems cannot be paid a second time.
    EXPECT_TRUE(Refuses(ResolveBoardEvent(FairInfo()), ActionResult::EventUnableToResolve));
}

TEST_F(EventActions, AnEventsOfferIsPaidForAndTheRestOfTheCurrencyBecomesCoins) {
    AddEvents();
    RunToHour(24);
    const TryPlayerPurchaseEventShopOffer purchase(Market, Prize);
    // The offer is looked up before the price, since the player has no tickets at this point
    // either.
    EXPECT_TRUE(Refuses(TryPlayerPurchaseEventShopOffer(Market, Elsewhere), ActionResult::EventOfferNotFound));
    EXPECT_TRUE(Refuses(purchase, ActionResult::UnableToAffordPrice));

    Player().Wallet->AddEventCurrency(Tickets, 13, CurrencySource::TestCase);
    EXPECT_TRUE(Succeeds(purchase));
    EXPECT_TRUE(Succeeds(purchase)) << "A sold-out offer is still paid for";
    // Thirteen tickets pay for two purchases at 5 each and leave 3.
    EXPECT_EQ(TicketCount(), 3);
    EXPECT_EQ(GemsGained(), 10);

    EXPECT_TRUE(Refuses(ResolveShopEvent(MarketInfo()), ActionResult::EventUnableToResolve));
    // By hour 85 the market is over. Resolving it turns the 3 tickets left into 3 coins.
    RunToHour(85);
    EXPECT_TRUE(Succeeds(ResolveShopEvent(MarketInfo())));
    EXPECT_EQ(TicketCount(), 0);
    EXPECT_EQ(CoinsGained(), 3);
}

TEST_F(EventActions, ADeveloperStartsOnlyWhatWouldNotStartByItself) {
    AddEvents();
    // Moves only the tick counter, so the time lies within the events but nothing has run that
    // would start them. An event that is due to start by itself cannot be started by hand.
    Player().CurrentTick += VantDuration::FromHours(25).ToLocalTicks(PlayerModel::GameTicksPerSecond);
    EXPECT_TRUE(Refuses(StartBoardEvent(Fair), ActionResult::EventCannotBeStarted));
    EXPECT_TRUE(Refuses(StartShopEvent(Market), ActionResult::EventCannotBeStarted));

    RunToHour(100);
    EXPECT_TRUE(Succeeds(StartBoardEvent(Fair)) && Succeeds(StartShopEvent(Market)));
    // The total of 4 is two events with two activations each, one by the schedule and one by the
    // action.
    EXPECT_EQ(FairState().NumActivated + MarketState().NumActivated, 4) << "Each had started by itself once";
}

TEST_F(EventActions, ADeveloperPlaysAndEndsEventsWithoutPaying) {
    AddEvents();
    RunToHour(24);
    EXPECT_TRUE(Refuses(DebugCompleteCurrentEventTask(Fair, Task("Nowhere")), ActionResult::EventTaskIdNotFound));
    EXPECT_TRUE(Succeeds(TryCompleteCurrentAvailableGameEventTasks()));
    // Only the tasks available at the time of the call are completed. Start is done, and the two
    // that it opened are left alone.
    EXPECT_THAT(*FairState().AvailableTaskIds, ElementsAre(Task("Right"), Task("Left")));
    EXPECT_TRUE(Succeeds(AddNeededHalloweenTaskItemsToBoard()));
    // The garage began with two Bottle_01 and one Bottle_02, so each count is one higher than at
    // the start.
    EXPECT_EQ(CountInGarage(Bottle_01), 3);
    EXPECT_EQ(CountInGarage(Bottle_02), 2) << "One item for a requirement, whatever its amount";

    // The completed task has already brought more points than level 2 needs, and the action does
    // not take points away.
    EXPECT_TRUE(Refuses(DebugReachTargetBoardEventLevel(Fair, 2), ActionResult::EventAttemptRollbackPoints));
    EXPECT_TRUE(Succeeds(DebugReachTargetBoardEventLevel(Fair, 3)) &&
                Succeeds(DebugReachTargetShopEventLevel(Market, 1)));
    // The points already stand at this level, so asking for it again changes nothing.
    EXPECT_TRUE(SucceedsIdly(DebugReachTargetBoardEventLevel(Fair, 3)));
    EXPECT_EQ(FairState().Points, 60);
    EXPECT_EQ(MarketState().Points, 10);

    EXPECT_TRUE(Refuses(DebugPlayerPurchaseEventShopOffer(Market, Elsewhere), ActionResult::EventOfferNotFound));
    const int32_t activations = MarketState().EventOffers.TryGetState(Prize)->NumActivated;
    EXPECT_TRUE(Succeeds(DebugPlayerExpireShopOffer(Market, Prize)));
    // Expiring the offer activates it anew, which the counter shows.
    EXPECT_EQ(MarketState().EventOffers.TryGetState(Prize)->NumActivated, activations + 1);
    // No tickets were ever added in this test, so this purchase goes through without the price.
    EXPECT_TRUE(Succeeds(DebugPlayerPurchaseEventShopOffer(Market, Prize)));
    EXPECT_EQ(GemsGained(), 10);

    EXPECT_TRUE(Succeeds(EndBoardEvent(Fair)) && Succeeds(EndShopEvent(Market)));
    EXPECT_FALSE(FairState().IsActive(Player()) || MarketState().IsActive(Player()));
}

} // namespace
} // namespace GameLogic
