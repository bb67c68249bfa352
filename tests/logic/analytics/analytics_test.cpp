/*
 * Checks what the analytics events contain and how they present themselves. Snapshots and board
 * states are built from a live player, with the Fair event added where a second board is needed.
 * Trigger events and reward events come from helpers that map a level, hotspot or reward to an
 * event, or to none. The last tests go through the type registry and the event enumeration, so
 * they also notice kinds that are added or removed later.
 */
#include <gmock/gmock.h>

#include "logic/analytics/analytics_event_type.h"
#include "logic/analytics/board_analytics.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/analytics/game_event_reports.h"
#include "logic/analytics/mail_analytics.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/snapshot_analytics.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/analytics/trigger_events.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/serialization/type_registry.h"
#include "sdk/serialization/value_ref.h"
#include "tests/support/logic/event_game.h"

namespace GameLogic {
namespace {

using enum ItemType;
using testing::ElementsAre;
using AnalyticsTest = EventTest;
using SnapshotType = AnalyticsEventPlayerSnapshotType;

const EventId Fair = EventId::FromString("Fair");
const MergeBoardId FairBoard = MergeBoardId::FromString("FairBoard");

// Turns a trigger event into its type code, with 0 for no event, so that a table can list both
// cases.
int32_t CodeOf(const PlayerTriggerEvent* event) {
    return event ? DynamicTypeOf(*event).TypeCode : 0;
}

// Writes the counts in the order the container yields them, for example "Bottle_02x2 Bottle_01x1
// ", so a comparison checks the order as well as the numbers.
std::string Show(const AnalyticEventBoardState::ItemCounts& counts) {
    std::string text;
    for (const auto& [type, count] : counts) text += Format("{0}x{1} ", type, count);
    return text;
}

TEST_F(AnalyticsTest, TheSnapshotSumsUpPurchasesBoardsAndTheSession) {
    AddFair();
    SetGarage({{Bottle_01, ItemVisibility::Visible},
               {Bottle_01, ItemVisibility::PartiallyVisible},
               {Bottle_01, ItemVisibility::HiddenWithVisibleInside}});
    // Taken before any purchase or event, this shows the values for nothing yet: the epoch as
    // first purchase, an empty text for the events and no device.
    const AnalyticsEventPlayerSnapshot fresh(Player(), SnapshotType::SessionStart);
    EXPECT_EQ(fresh.FirstPurchase, VantTime::Epoch);
    EXPECT_EQ(fresh.ActiveAndInteractedWithGameEvents, "");
    EXPECT_EQ(fresh.Device, nullptr);

    RunToHour(24);
    // Completing a task is the interaction that brings Fair into the snapshot's list of active
    // events.
    Player().BoardEvents->TryGetState(Fair)->CompleteTask(EventTaskId::FromString("Start"), Player());
    // The source matters: diamonds gained through IAPPurchase count as hard diamonds, so
    // HardDiamondsSaldo is 80, while SaldoDiamonds also includes those from the start.
    Player().Wallet->AddDiamonds(80, CurrencySource::IAPPurchase);
    // Ninety seconds since the last login become the 1.5 minutes of engagement checked below.
    Player().Stats.LastLoginAt = Player().CurrentTime() - VantDuration::FromSeconds(90);
    // The later purchase is stored first, so FirstPurchase must be the earliest time, hour 3, and
    // not the first entry. Two prices of 1.25 add up to 2.5, which a float holds exactly, so plain
    // equality is enough.
    for (const int32_t hour : {5, 3}) {
        const auto purchase = MakeShared<InAppPurchaseEvent>();
        purchase->PurchaseTime = Hour(hour);
        purchase->ReferencePrice = F64::Parse("1.25");
        Player().InAppPurchaseHistory.push_back(purchase);
    }

    // Building a snapshot only reads the player: the checksum has to be the same before and after.
    const uint32_t before = Checksum();
    const AnalyticsEventPlayerSnapshot snapshot(Player(), SnapshotType::SessionEnd);
    EXPECT_EQ(Checksum(), before);
    EXPECT_EQ(snapshot.SaldoDiamonds, StartupValues::DiamondsAtStart + 80);
    EXPECT_EQ(snapshot.HardDiamondsSaldo, 80);
    EXPECT_EQ(snapshot.TotalIAPBought, 2);
    EXPECT_EQ(snapshot.TotalIAPRevenue, 2.5F);
    EXPECT_EQ(snapshot.FirstPurchase, Hour(3));
    EXPECT_EQ(snapshot.ActiveAndInteractedWithGameEvents, "Fair");
    EXPECT_EQ(snapshot.EmptyBoardSlots.At("Garage"), 60);
    // Of the three bottles only the HiddenWithVisibleInside one counts as hidden; the partially
    // visible one does not.
    EXPECT_EQ(snapshot.HiddenBoardItems.At(MergeBoardId::Garage), 1);
    EXPECT_EQ(snapshot.EngagementTimeInMin, 1.5);
    // A snapshot at the start of a session reports no engagement, although the last login is still
    // 90 seconds back.
    EXPECT_EQ(AnalyticsEventPlayerSnapshot(Player(), SnapshotType::SessionStart).EngagementTimeInMin, 0);
}

TEST_F(AnalyticsTest, TheBoardStateCountsTheItemsOfOpenBoardsInOrderOfAppearance) {
    AddFair();
    // Bottle_02 comes first and again after Bottle_01, so grouping by first appearance gives
    // Bottle_02 twice, then Bottle_01 once. Sorting by type would turn them round.
    SetGarage({{Bottle_02, ItemVisibility::Visible},
               {Bottle_01, ItemVisibility::Visible},
               {Bottle_02, ItemVisibility::Visible}});
    RunToHour(24);

    const AnalyticEventBoardState state(Player());
    // The two boards are the Garage and the board of the Fair, which is open at hour 24.
    EXPECT_EQ(state.BoardItems.Count(), 2);
    EXPECT_EQ(Show(state.BoardItems.At(MergeBoardId::Garage)), "Bottle_02x2 Bottle_01x1 ");
    EXPECT_EQ(Show(state.PartiallyVisibleBoardItems.At(FairBoard)), "Bottle_03x1 ");
    EXPECT_TRUE(state.InventoryItems.At(MergeBoardId::Garage));
    // The event board has an entry for its inventory, but the entry is empty.
    EXPECT_FALSE(state.InventoryItems.At(FairBoard));
    EXPECT_THAT(*state.EventGoals.At(Fair), ElementsAre(EventTaskId::FromString("Start")));

    // A board that has ended drops out of the state entirely, so its key is missing rather than
    // mapped to empty counts.
    Player().TryGetMergeBoard(FairBoard)->SetEnded(true);
    EXPECT_FALSE(AnalyticEventBoardState(Player()).BoardItems.ContainsKey(FairBoard));
}

TEST_F(AnalyticsTest, OnlyMilestonesHaveTriggers) {
    // Levels 5 to 40 have a trigger, with the code 3000 + (level - 5): level 23 gives 3018 and
    // level 40 gives 3035. Levels 4 and 41 lie just outside and give none.
    for (const auto& [level, code] : {std::pair{4, 0}, {5, 3000}, {23, 3018}, {40, 3035}, {41, 0}}) {
        EXPECT_EQ(CodeOf(TriggerEventHelper::GetTriggerEventForLevelUp(level)), code) << level;
    }
    // Hotspots are looked up one by one, with codes above those of the levels, and a hotspot
    // without a trigger gives 0.
    for (const auto& [hotspot, code] : {std::pair{HotspotId::DrivewayStatueFixMissingCan, 3039},
                                        {HotspotId::GarageCarInstallHoodOrnament, 3038},
                                        {HotspotId::BeachRightTotemFixSign, 3037},
                                        {HotspotId::None, 0}}) {
        EXPECT_EQ(CodeOf(TriggerEventHelper::GetTriggerEventForMergeGoalCompleted(hotspot)), code);
    }
}

TEST_F(AnalyticsTest, OnlyRewardsThatTheWalletDoesNotReportBecomeEvents) {
    constexpr CurrencySource Source = CurrencySource::GameEventLevelUp;
    // Five entries give three events. The coins are left out because the wallet reports them
    // itself, and the null entry is skipped. The rest keep the order of the list.
    const RewardList rewards{
        MakeShared<RewardCoins>(5, Source),
        MakeShared<RewardItem>(MergeBoardId::Garage, FinishedConfig().Items[Bottle_02], 3, false, Source), nullptr,
        MakeShared<RewardEventPoints>(Fair, 7, Source),
        MakeShared<RewardDecoration>(DecorationId::FromString("Gnome"), Source)};
    std::vector<std::string> descriptions;
    for (const auto& event : ServerSideAnalyticsExtensions::ToAnalyticEvents(rewards, Player())) {
        EXPECT_EQ(event->RewardSource, Source);
        descriptions.push_back(event->EventDescription());
    }
    EXPECT_THAT(descriptions, ElementsAre("Player received [item=Bottle_02] in [quantity=3]",
                                          "Player received event [id=Fair] points [quantity=7] total is now -1",
                                          "Player received decoration as a reward [decoration=Gnome][quantity=1]"));
    // Converting a single reward is stricter than converting a list: coins throw here, where the
    // list passes over them.
    EXPECT_THROW(ServerSideAnalyticsExtensions::RewardToAnalytics(*rewards[0], Player()), ArgumentOutOfRangeException);
}

TEST_F(AnalyticsTest, EventsDescribeAndNameThemselves) {
    // The constructor takes the row before the column, but the description prints the column
    // first: row 1 and column 4 become 4.1.
    const AnalyticsEventGarageCleanupSlotFilled filled(Player(), nullptr, "Bottle_01", 0, /*rowIndex=*/1,
                                                       /*columnIndex=*/4);
    EXPECT_EQ(filled.EventDescription(), "Garage cleanup item Bottle_01 turned in [coordinate=4.1]");
    EXPECT_EQ(AnalyticsEventEventStateChanged(Player(), EventStateChangeType::EventEnded, FairBoard, false)
                  .EventDescription(),
              "Event FairBoard state changed to EventEnded");
    // The missing question list leaves its place in the text empty, hence the two spaces in a row.
    EXPECT_EQ(AnalyticsEventSurveyReady(Player(), 3, nullptr, nullptr).EventDescription(),
              "Survey results ready for Survey 3 with  questions.");
    EXPECT_EQ(AnalyticsEventLevelUp(Player()).EventDescription(), "Level Up to 1");

    // Event names do not follow the class names: a negative currency event goes out as the general
    // "info_event".
    EXPECT_EQ(AnalyticsEventLevelUp().EventName(), "level_up");
    EXPECT_EQ(AnalyticsEventNegativeCurrency().EventName(), "info_event");
    EXPECT_EQ(AnalyticEventOfferImpressionDiscovered().EventName(), "OfferImpression");
}

TEST_F(AnalyticsTest, AnEventWhoseMembersAreAllAbsentStillHasADescription) {
    // An absent text shows as empty, and an absent number or enumeration as its default.
    const std::map<std::string, std::string> descriptions = {
        {"AnalyticsEventMergeGoalUnlocked", "Merge Goal  unlocked"},
        {"AnalyticsEventBubbleExpired", "Bubble for None expired"},
        {"AnalyticsEventItemMerge", "Item None merged"},
        {"AnalyticsEventLevelUp", "Level Up to 0"},
        {"AnalyticsEventNegativeCurrency", "Open Chest"},
        {"AnalyticsEventEventProgressCollected", "Event  progress collected"},
        {"AnalyticsEventBubblePurchased", "Bubble None purchased with 0 diamonds"},
        {"AnalyticsEventMergeGoalsCompleted", "Merge goals in  completed"},
        {"AnalyticsEventEventStateChanged", "Event  state changed to JoinedEvent"},
        {"AnalyticsEventTutorialStepCompleted", "Tutorial step  completed"},
        {"AnalyticsEventEventRewardsCollected", "Event  rewards collected with event level 0"},
        {"AnalyticsEventDailyTaskCompleted", "Daily task completed (required item ) rewarding "},
        {"AnalyticsEventFirstOpen", "Landed to the game first time"},
        {"AnalyticsEventSessionStart", "Session started with 0 energy, player level is 0"},
        {"AnalyticsEventCurrencySink", "Used 0 soft and 0 hard  for None / "},
        {"AnalyticsEventCurrencyGained", "Gained   from Unknown - costs soft/hard 0/0"},
        {"AnalyticsEventItemDiscovered", "Item None discovered"},
        {"AnalyticsEventPurchase", " purchased with   and  transaction id was "},
        {"AnalyticsEventRevenue", "Revenue event with transaction id "},
        {"AnalyticsEventAttachAuthMethod", "Authentication method  added"},
        {"AnalyticsEventSessionEnd", "Session ended and lasted 0 seconds"},
        {"AnalyticsEventPlayerSnapshot", ""},
        {"AnalyticsEventSurveyResultsReceived", "Survey results received for Survey 0 with  answers."},
        {"AnalyticsEventSurveyReady", "Survey results ready for Survey 0 with  questions."},
        {"AnalyticsGameEventLevelUp", "Event [id=] [level=0] was reached and claimed [auto=False]"},
        {"AnalyticsBoardEventTaskChanged", "Board event [id=] task [id=] changed [state=]"},
        {"AnalyticsDecorationSlotChanged", "Slot [index=0] for decoration was updated [old=][new=]"},
        {"AnalyticsPlayerDecorationRewardGained", "Player received decoration as a reward [decoration=][quantity=0]"},
        {"AnalyticsPlayerEventPointsRewardGained", "Player received event [id=] points [quantity=0] total is now 0"},
        {"AnalyticsPlayerItemRewardGained", "Player received [item=] in [quantity=0]"},
        {"AnalyticsPlayerAcceptedToS", "Player accepted ToS version: NotShownYet"},
        {"AnalyticsEventIncident", "Player incident, reason: "},
        {"AnalyticEventBroadcastReceived", "Player received a broadcast [id=0][type=]"},
        {"AnalyticGameEventStateChanged", "Event [id=] [state=] changed"},
        {"AnalyticEventBoosterUsed", "None Booster/Bonus item was used [board=][target=None][duration=0min]"},
        {"AnalyticEventOfferImpressionDiscovered",
         "Offer Impression  in group  was discovered in  with  [automatically shown=False, analytics impression id=0]"},
        {"AnalyticEventBoardState", "Board state snapshot taken"},
        {"PlayerClaimedChainCompletionReward",
         "Claimed merge chain [MergeChainId=] completion reward [CodexDiscoveryRewardId=]"},
        {"AnalyticsEventTraits12SurveyCompleted", "12traits survey 0 completed."},
        {"AnalyticsEventTraits12SurveyStarted", "12traits survey 0 started."},
        {"AnalyticsEventPlayersSegments", "Players segments collected"},
        {"AnalyticsEventGarageCleanupEventVisited", "Garage cleanup event visited at level 0 from "},
        {"AnalyticsEventGarageCleanupSlotFilled", "Garage cleanup item  turned in [coordinate=0.0]"},
        {"AnalyticsEventGarageCleanupBuyNextLevel", "Garage cleanup event level 0 bought"},
        {"AnalyticsEventGarageCleanupSpawnerItemClaimed", "Garage cleanup event spawner item claimed at level 0"},
        {"AnalyticsEventVideoPlaybackFinished", "Video  playback finished"},
    };
    // The registry supplies every registered type derived from the event base. Equal sizes
    // together with the lookup by name mean that the table and the registry match one to one, so a
    // new event type fails here until it gets a row above. Doubled or trailing spaces in the rows
    // are where absent texts would stand, and must be kept.
    const auto kinds = VantSerializerTypeRegistry::Instance().DerivedTypes(TypeOf<AnalyticsServersideEventBase>());
    EXPECT_EQ(kinds.size(), descriptions.size());
    for (const TypeInfo* kind : kinds) {
        // Creates the event from its type information alone, with no player or arguments, so its
        // members keep their defaults. A description must therefore cope with absent members. The
        // lookup with at() throws if the type has no row.
        BoxedValue event(*kind);
        EXPECT_EQ(event.View().As<AnalyticsServersideEventBase>().EventDescription(), descriptions.at(kind->Name));
    }
}

TEST(AnalyticsEventNames, FortyThreeKindsHaveANameOfTheirOwnAndTheRestAreCalledByTheirKind) {
    using namespace AnalyticsCustomEventNames;
    int32_t named = 0;
    // Each comparison adds 1 when the custom name differs from the plain name of the kind. A kind
    // whose custom name equals its own name is not counted, and giving another kind a different
    // name changes the total of 43.
    for (const AnalyticsEventType type : EnumValues<AnalyticsEventType>())
        named += CustomEventName(type) != ToString(type);
    EXPECT_EQ(named, 43);

    // The constant may be named unlike the kind: TutorialStepCompleted uses Tutorial, and
    // SurveyResults uses SurveyResultsReceived.
    EXPECT_EQ(CustomEventName(AnalyticsEventType::TutorialStepCompleted), Tutorial);
    EXPECT_EQ(CustomEventName(AnalyticsEventType::SurveyResults), SurveyResultsReceived);
    EXPECT_EQ(CustomEventName(AnalyticsEventType::RevenueEvent), "iap_revenue");
    EXPECT_EQ(CustomEventName(AnalyticsEventType::CurrencySinkEvent), "spend_virtual_currency");
    EXPECT_EQ(CustomEventName(AnalyticsEventType::CurrencyGainEvent), "earn_virtual_currency");
    EXPECT_EQ(CustomEventName(AnalyticsEventType::BroadcastReceived), "inbox_item_added");
    // A kind with no custom name falls back to its own name, unchanged in spelling and case.
    EXPECT_EQ(CustomEventName(AnalyticsEventType::DialogueSkip), "DialogueSkip");
}

} // namespace
} // namespace GameLogic
