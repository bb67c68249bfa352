/*
 * Follows a story event board through its life: start, progress, collection mode and end. The
 * fixture defines the items, two timed boards of 60 minutes and one shop item whose purchase limit
 * belongs to the event. Starting wipes what an earlier run left behind, and an event must enter
 * collection mode before it can be ended and pay its rewards. The tests read the results from the
 * player's progress, the pocket, the shop status and the reported state changes.
 */
#include "logic/actions/events/story_event_actions.h"

#include "logic/actions/debug/event_debug_actions.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/board/timed_merge_board.h"
#include "logic/events/story_event/event_progress_definition.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/store_status.h"
#include "tests/logic/actions/action_test.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

// Has an event progress definition, which starting requires and MergeBoardId::Test lacks.
const MergeBoardId& TinCan = MergeBoardId::LegacyEventCassimer;

class StoryEventActions : public ActionTest {
protected:
    static constexpr ShopItemId OnSale = ShopItemId::EnergyItem_ItemRecharge;

    StoryEventActions() {
        for (const ItemType type : {WoodChipper_01, Ver2GardenStatue_01, Ver2GardenStatue_02}) Define(type);
        // Both boards get the same row, so Test passes the check for an event definition and fails
        // on the progress definition. Garage gets no row and fails on the first.
        for (const MergeBoardId id : {TinCan, MergeBoardId::Test}) {
            const TimedMergeBoardSource row{
                .Id = id, .Duration = Minutes(60), .GeneratorId = MergeBoardGeneratorId::FromString("TinCanType")};
            Config().TimedMergeBoards.Add(row.ToConfigData());
        }
        AddRows<ShopItemInfoSource>(
            Config().ShopItems,
            "ShopItemId,ShopCategory,Type,Quantity,PurchaseLimitType,PriceCurveType,PriceCurveCurrency,PriceCurveBase\n"
            "EnergyItem_ItemRecharge,TinCanEvent,EnergyItem,10,StoryEventSale,Constant,Diamonds,5",
            Config());
    }

    // Every state change is reported as the same event type, so read this right after the action
    // in question.
    EventStateChangeType ReportedState() { return Reported<AnalyticsEventEventStateChanged>().EventState; }
};

TEST_F(StoryEventActions, NothingButAKnownEventStarts) {
    EXPECT_TRUE(Refuses(StartNewEventBoard(Garage), ActionResult::EventDefinitionMissing));
    EXPECT_TRUE(Refuses(StartNewEventBoard(MergeBoardId::Test), ActionResult::EventProgressDefinitionMissing));
    EXPECT_TRUE(Refuses(SetCurrentEventBoardToCollection(), ActionResult::EventNotGoing));
    EXPECT_TRUE(Refuses(ForceEndPlayerStoryEventAction(), ActionResult::EventNotGoing));
    EXPECT_TRUE(Refuses(EndCurrentEventBoard(), ActionResult::EventNotGoing));
    EXPECT_TRUE(Refuses(AddCurrentEventProgress(1), VantActionResult::UnknownError));
    // Unlike the actions above, shortening the time is accepted when no event is running, and
    // changes nothing.
    EXPECT_TRUE(SucceedsIdly(ReduceEventTimeLeft(Minutes(1))));
}

TEST_F(StoryEventActions, StartingGivesAFreshBoardPocketAndShop) {
    // The pocket item and the purchase stand for leftovers of an earlier run, which the start has
    // to clear.
    Wallet().AddItemToPocket(WoodChipper_01, TinCan);
    Player().StoreStatus->TrackedItemRecordPurchase(OnSale, Start, 1);

    EXPECT_TRUE(Succeeds(StartNewEventBoard(TinCan)));
    EXPECT_EQ(ReportedState(), EventStateChangeType::JoinedEvent);
    EXPECT_EQ(Progress().GetCurrentEventBoardStatus(), CalendarBoardEventStatus::Started);
    EXPECT_EQ(Player().EventMergeBoard->CountItemsOfType(WoodChipper_01), 1);
    EXPECT_TRUE(Progress().HasItemBeenDiscovered(WoodChipper_01) &&
                Progress().HasItemBeenDiscovered(Ver2GardenStatue_02));
    EXPECT_TRUE(Wallet().GetAllItemsInPocket(TinCan).empty());
    EXPECT_EQ(Player().StoreStatus->TrackedItemPurchaseCount(OnSale), 0);

    EXPECT_TRUE(Succeeds(ReduceEventTimeLeft(Minutes(45))));
    // 60 minutes less 45 leaves 15.
    EXPECT_EQ(Progress().GetEndTimeOfCurrentEventBoard(), Start + Minutes(15));
    // Goes past the end at 15 minutes. An event whose time is up still blocks a new start until it
    // has been ended.
    Advance(Minutes(20));
    EXPECT_TRUE(Refuses(StartNewEventBoard(TinCan), ActionResult::EventAlreadyOnGoing));
}

TEST_F(StoryEventActions, EndingPaysTheLevelsThatWerePassed) {
    Execute(StartNewEventBoard(TinCan));
    EXPECT_TRUE(Refuses(EndCurrentEventBoard(), ActionResult::EventNotInCollectionMode));
    EXPECT_TRUE(Succeeds(ForceEndPlayerStoryEventAction()));
    EXPECT_TRUE(Reported<AnalyticsEventEventStateChanged>().EndedByCustomerSupport);
    EXPECT_TRUE(Succeeds(EndCurrentEventBoard()));
    // No progress was made, so nothing is paid.
    EXPECT_TRUE(Pocket().empty());

    // One point past the first limit, read from the definition so that the test holds for any
    // value. A limit of 10 would give 11.
    const int32_t points = EventProgressDefinitions::TryGet(TinCan)->GetProgressLimit().front() + 1;
    Execute(StartNewEventBoard(TinCan));
    EXPECT_TRUE(Succeeds(AddCurrentEventProgress(points)));
    EXPECT_TRUE(Succeeds(SetCurrentEventBoardToCollection()));
    EXPECT_EQ(ReportedState(), EventStateChangeType::EventEnded);
    EXPECT_TRUE(Succeeds(EndCurrentEventBoard()));
    EXPECT_THAT(Pocket(), ElementsAre(Ver2GardenStatue_01, Ver2GardenStatue_01, Ver2GardenStatue_02));
    EXPECT_EQ(ReportedState(), EventStateChangeType::EventRewardCollectionEnded);
    // EventLevel holds the points collected, not the number of a level.
    EXPECT_EQ(Reported<AnalyticsEventEventRewardsCollected>().EventLevel, points);
    EXPECT_FALSE(Progress().GetCurrentStoryEventBoardId());
}

} // namespace
} // namespace GameLogic
