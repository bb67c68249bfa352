/*
 * Pins the code, names, flags and category of the registered analytics events against a
 * hand-written table, and checks which codes the tagged deserializer accepts under which base
 * class. AllExpectedEvents joins the table with generated level triggers, and the first test
 * compares the result with the registry in both directions. The second test builds minimal streams
 * by hand and feeds them to DeserializeTagged. Both call StartGameLogic before they touch the
 * registry or the deserializer. Adding or removing an event means changing the expected rows and
 * the fixed total together.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "sdk/features/analytics/analytics_event.h"
#include "sdk/features/analytics/analytics_event_registry.h"
#include "sdk/serialization/io/io_buffer.h"
#include "sdk/serialization/io/io_writer.h"
#include "sdk/serialization/vant_serialization.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {
namespace {

using namespace testing;

// One expected registry entry. TypeCode is the key of the lookup, and the other five fields are
// compared with the spec found under it. The category has no field because the test derives it
// from the code.
struct EventRow {
    int32_t TypeCode;
    std::string EventType;
    std::string DisplayName;
    // This flag and the next are independent: code 1 is only logged, code 101 only goes to
    // analytics, and code 117 does both.
    bool IncludeInEventLog;
    bool SendToAnalytics;
    // True only for the codes from 3000 to 3042, whose other two flags are both false.
    bool CanTrigger;
};

// Stored players, the server and the analytics pipeline all know the events by these codes.
const EventRow Events[] = {
    {1, "PlayerEventUsedCurrency", "Currency used", true, false, false},
    {2, "PlayerEventSoldItem", "Item sold", true, false, false},
    {3, "PlayerEventGainedGems", "Gained gems", true, false, false},
    {4, "PlayerEventSupportReducedCurrency", "Support removed currency", true, false, false},
    {5, "PlayerEventGainedItem", "Gained/gifted item", true, false, false},
    {6, "PlayerEventGainedIAP", "Gifted IAP", true, false, false},
    {7, "PlayerDailyTaskCompleted", "Completed daily task", true, false, false},
    {8, "PlayerDailyTaskFinalRewardCollected", "Daily task final reward collected", true, false, false},
    {9, "StaleGameEventExtensionPurchase", "Game event extended while being stale", true, false, false},
    {10, "PlayerEventSupportRemovedItem", "Support removed item", true, false, false},
    {11, "PlayerMovedItemFromPocketToBoard", "Item moved from pocket to board", true, false, false},
    {12, "PlayerPocketChanged", "Pocket changed", true, false, false},
    {13, "PlayerEventGainedEnergy", "Gained energy", true, false, false},
    {14, "PlayerEventGarageCleanupStarted", "Garage cleanup event started", true, false, false},
    {15, "PlayerEventGainedCoins", "Gained coins", true, false, false},
    {16, "PlayerEventUsedCoins", "Coins used", true, false, false},
    {17, "PlayerEventUsedGems", "Gems used", true, false, false},
    {18, "PlayerEventUsedEventCurrency", "Event Currency used", true, false, false},
    {101, "AnalyticsEventMergeGoalUnlocked", "Merge goal unlocked", false, true, false},
    {102, "AnalyticsEventBubbleExpired", "Bubble expired", false, true, false},
    {103, "AnalyticsEventItemMerge", "Item merge", false, true, false},
    {104, "AnalyticsEventLevelUp", "Level up", false, true, false},
    {105, "AnalyticsEventNegativeCurrency", "Negative currency", false, true, false},
    {106, "AnalyticsEventEventProgressCollected", "Event progress collected", false, true, false},
    {107, "AnalyticsEventBubblePurchased", "Bubble purchased", false, true, false},
    {108, "AnalyticsEventMergeGoalsCompleted", "Merge goals completed", false, true, false},
    {109, "AnalyticsEventEventStateChanged", "Event state changed", false, true, false},
    {110, "AnalyticsEventTutorialStepCompleted", "Tutorial step completed", false, true, false},
    {111, "AnalyticsEventEventRewardsCollected", "Event rewards collected", false, true, false},
    {112, "AnalyticsEventDailyTaskCompleted", "Daily task completed", false, true, false},
    {113, "AnalyticsEventFirstOpen", "First open", false, true, false},
    {114, "AnalyticsEventSessionStart", "Session start", false, true, false},
    {115, "AnalyticsEventCurrencySink", "Currency sink", false, true, false},
    {116, "AnalyticsEventCurrencyGained", "Currency gained", false, true, false},
    {117, "AnalyticsEventItemDiscovered", "Item discovered first time", true, true, false},
    {118, "AnalyticsEventPurchase", "IAP purchase event", false, true, false},
    {119, "AnalyticsEventRevenue", "Revenue event", false, true, false},
    {120, "AnalyticsEventAttachAuthMethod", "Attach authentication method", false, true, false},
    {121, "AnalyticsEventSessionEnd", "Session end", false, true, false},
    {122, "AnalyticsEventPlayerSnapshot", "Player snapshot", false, true, false},
    {123, "AnalyticsEventSurveyResultsReceived", "Survey results received", false, true, false},
    {124, "AnalyticsEventSurveyReady", "Survey sent to player", false, true, false},
    {125, "AnalyticsGameEventLevelUp", "Event level was reached and claimed", false, true, false},
    {126, "AnalyticsBoardEventTaskChanged", "Board event task has changed", false, true, false},
    {127, "AnalyticsDecorationSlotChanged", "Slot for decoration has been changed", false, true, false},
    {129, "AnalyticsPlayerDecorationRewardGained", "Player received a decoration reward", true, true, false},
    {130, "AnalyticsPlayerEventPointsRewardGained", "Player received event points as a reward", true, true, false},
    {131, "AnalyticsPlayerItemRewardGained", "Player received item reward", false, true, false},
    {132, "AnalyticsPlayerAcceptedToS", "Player accepted TOS", false, true, false},
    {133, "AnalyticsEventIncident", "Player incident", false, true, false},
    {134, "AnalyticEventBroadcastReceived", "Broadcast received", false, true, false},
    {135, "AnalyticGameEventStateChanged", "Game Event state changed", false, true, false},
    {136, "AnalyticEventBoosterUsed", "Booster/Bonus item used", true, true, false},
    {137, "AnalyticEventOfferImpressionDiscovered", "Offer Impression Discovered", false, true, false},
    {138, "AnalyticEventBoardState", "Board state snapshot", false, true, false},
    {139, "PlayerClaimedChainCompletionReward", "Player claimed chain completion reward", true, true, false},
    {140, "AnalyticsEventTraits12SurveyCompleted", "12traits survey completed", true, true, false},
    {141, "AnalyticsEventTraits12SurveyStarted", "12traits survey started", false, true, false},
    {142, "AnalyticsEventPlayersSegments", "Players Segments", false, true, false},
    {143, "AnalyticsEventGarageCleanupEventVisited", "Garage cleanup event visited", false, true, false},
    {144, "AnalyticsEventGarageCleanupSlotFilled", "Garage cleanup item turned in", true, true, false},
    {145, "AnalyticsEventGarageCleanupBuyNextLevel", "Garage Cleanup event level bought", true, true, false},
    {146, "AnalyticsEventGarageCleanupSpawnerItemClaimed", "Claim garage cleanup event spawner item", false, true,
     false},
    {147, "AnalyticsEventVideoPlaybackFinished", "Video playback finished", false, true, false},
    {1000, "PlayerEventNameChanged", "Name Changed", true, true, false},
    {1001, "PlayerEventPendingDynamicPurchaseContentAssigned", "In App Purchase Started (with dynamic content)", true,
     true, false},
    {1002, "PlayerEventFacebookAuthenticationRevoked", "Facebook Authentication Revoked", true, true, false},
    {1003, "PlayerEventSocialAuthConflictResolved", "Social Auth Conflict Resolved", true, true, false},
    {1005, "PlayerEventClientConnected", "Client Connected", true, true, false},
    {1006, "PlayerEventClientDisconnected", "Client Disconnected", true, true, false},
    {1008, "PlayerEventInAppPurchased", "In App Purchased", true, true, false},
    {1009, "PlayerEventExperimentAssignment", "Assigned into an Experiment", true, true, false},
    {1010, "PlayerEventDeleted", "Player is Deleted", true, true, false},
    {1011, "PlayerEventInAppValidationStarted", "In App Validation Started", true, true, false},
    {1012, "PlayerEventInAppValidationComplete", "In App Validation Complete", true, true, false},
    {1013, "PlayerEventPendingStaticPurchaseContextAssigned", "In App Purchase Started", true, true, false},
    {1014, "PlayerEventInAppPurchaseClientRefused", "In App Purchase Refused by Client", true, true, false},
    {1015, "PlayerEventIAPSubscriptionStateUpdated", "IAP Subscription State Updated", true, true, false},
    {1016, "PlayerEventIAPSubscriptionDisabledDueToReuse", "IAP Subscription Disabled Due To Reuse", true, true, false},
    {1099, "PlayerEventDeserializationFailureSubstitute", "<Failed to Deserialize Event!>", true, true, false},
    {1902, "ClientEventConnectionFailure", "Connection Failure", true, true, false},
    {3036, "TriggerEventChristmasEventCompleted", "Christmas seasonal event completed", false, false, true},
    {3037, "TriggerEventQuessaAndVinthaEventCompleted", "Quessa & Vintha event completed", false, false, true},
    {3038, "TriggerEventOrrithEventCompleted", "Orrith's New York Story event completed", false, false, true},
    {3039, "TriggerEventCassimerWendleighEventCompleted", "Cassimer Wendleigh event completed", false, false, true},
    {3040, "TriggerEventValentinesDayEventCompleted", "Valentines day seasonal event completed", false, false, true},
    {3041, "TriggerEventStPatrickDayEventCompleted", "StPatrick day seasonal event completed", false, false, true},
    {3042, "TriggerEventSeasonalEventCompleted", "Seasonal event completed", false, false, true},
};

// Both ends are inclusive, so the range gives 36 codes. The table goes on with 3036 directly after
// it, so the range cannot grow upwards without colliding with a row there.
constexpr int32_t FirstLevelTrigger = 3000;
constexpr int32_t LastLevelTrigger = 3035;
// An offset for the arithmetic and not a registered code. The level is the code minus this value,
// so 3000 stands for level 5 and 3035 for level 40; levels 1 to 4 have no trigger.
constexpr int32_t TriggerCodeOfLevelZero = 2995;

// Copies the table and appends a row for each level trigger, since those differ only in the
// number. Code 3000 becomes TriggerEventLevelUp5 and code 3035 ends the series with
// TriggerEventLevelUp40. The 88 rows of the table and these 36 make up the 124 codes that the test
// expects. Code 3000 lands behind 3042, which does no harm because the rows are looked up by code
// and gathered in a sorted set.
std::vector<EventRow> AllExpectedEvents() {
    std::vector<EventRow> rows(std::begin(Events), std::end(Events));
    for (int32_t code = FirstLevelTrigger; code <= LastLevelTrigger; ++code) {
        const std::string level = std::to_string(code - TriggerCodeOfLevelZero);
        rows.push_back({code, "TriggerEventLevelUp" + level, "Player level up to level " + level, false, false, true});
    }
    return rows;
}

// Looks up each expected row, which finds missing or altered events, then collects the registry's
// own codes, which finds events that no row mentions. Neither half is enough alone: the lookups
// would pass with an extra event registered, and comparing codes would miss a changed name or
// flag.
TEST(AnalyticsEventCodesTest, EveryEventHasItsCodeNameAndFlags) {
    StartGameLogic();
    const AnalyticsEventRegistry& registry = AnalyticsEventRegistry::Instance();

    std::set<int32_t> expectedCodes;
    for (const EventRow& row : AllExpectedEvents()) {
        expectedCodes.insert(row.TypeCode);
        const AnalyticsEventSpec* spec = registry.EventSpecsByTypeCode.TryGetValue(row.TypeCode);
        // This has to end the test, unlike the expectations below, because the next statement
        // reads through the pointer. The code is printed with a failure since the loop gives no
        // other hint of the row.
        ASSERT_NE(spec, nullptr) << row.TypeCode;
        // FieldsAre matches the tied fields by position, so both lists must keep the same order.
        // The three flags are all bool, and swapping two of them on one side would still compile.
        EXPECT_THAT(
            std::tie(spec->EventType, spec->DisplayName, spec->IncludeInEventLog, spec->SendToAnalytics,
                     spec->CanTrigger),
            FieldsAre(row.EventType, row.DisplayName, row.IncludeInEventLog, row.SendToAnalytics, row.CanTrigger))
            << row.TypeCode;
        // Code 1902 is the one client event among the rows; the level triggers belong to the
        // Player category too.
        EXPECT_EQ(spec->CategoryName, row.TypeCode == 1902 ? "Client" : "Player") << row.TypeCode;
    }

    std::set<int32_t> registeredCodes;
    for (const AnalyticsEventSpec& spec : registry.AllEventSpecs()) registeredCodes.insert(spec.TypeCode);
    EXPECT_EQ(registeredCodes, expectedCodes);
    // The two sets would still be equal if an event vanished from the registry and from the table
    // together. The fixed total of distinct codes makes such a change show up.
    EXPECT_THAT(registeredCodes, SizeIs(124));
}

// Tries codes from the gaps between the registered ones, such as 19 after 18 or 128 between 127
// and 129, and expects an exception rather than a null result. The last three checks show that the
// base class matters as well as the code.
TEST(AnalyticsEventCodesTest, CodesWithoutAClassAreRefusedUnderEveryBase) {
    StartGameLogic();
    using namespace Vantor::VantSerialization;
    // Encodes an event without members: the marker of an abstract struct, the type code that
    // selects the concrete class, and the end marker. The writer is disposed before the bytes are
    // taken from the buffer.
    const auto eventWithCode = [](int32_t code) {
        FlatIOBuffer buffer;
        IOWriter writer(buffer);
        writer.WriteByte(static_cast<uint8_t>(WireDataType::AbstractStruct));
        writer.WriteVarInt(code);
        writer.WriteByte(static_cast<uint8_t>(WireDataType::EndStruct));
        writer.Dispose();
        return buffer.ToArray();
    };

    for (const int32_t code : {19, 100, 128, 1004, 1007, 1100, 1200, 1900}) {
        EXPECT_THROW(DeserializeTagged<PlayerEventBase>(eventWithCode(code)), VantSerializationException) << code;
        EXPECT_THROW(DeserializeTagged<AnalyticsEventBase>(eventWithCode(code)), VantSerializationException) << code;
    }
    // The same bytes for 1902 are refused here yet give an event under AnalyticsEventBase, so the
    // exception can mean a wrong base as well as an unknown code. Code 1010 shows that
    // EntityEventBase does accept a stream without members.
    EXPECT_THROW(DeserializeTagged<EntityEventBase>(eventWithCode(1902)), VantSerializationException);
    EXPECT_NE(DeserializeTagged<AnalyticsEventBase>(eventWithCode(1902)), nullptr);
    EXPECT_NE(DeserializeTagged<EntityEventBase>(eventWithCode(1010)), nullptr);
}

} // namespace
} // namespace GameLogic
