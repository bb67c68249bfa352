/*
 * Feeds hand-made inputs to the analytics builders and checks the events and user properties they
 * pass to an IAnalyticsCollector. Builders that need no player run on a fixture that is itself the
 * collector, so its tests pass `*this`; those that read the player model run in a started game and
 * write into a separate spy. Both collectors append events, so an index in `events` is the order
 * of registration. They differ on properties: the spy keeps each update, the fixture just the
 * latest.
 */
#include <gmock/gmock.h>

#include "client/analytics/builders/audio_analytics.h"
#include "client/analytics/builders/connection_analytics.h"
#include "client/analytics/builders/event_analytics.h"
#include "client/analytics/builders/offer_analytics.h"
#include "client/analytics/builders/player_analytics.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/shop/in_app_product_info.h"
#include "logic/shop/offers/quillory_offer_info.h"
#include "sdk/connection/supervisor/connection_errors.h"
#include "sdk/core/time/date_time.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;

/// Keeps what the builders hand to the collector.
struct CollectorSpy : IAnalyticsCollector {
    void RegisterEvent(const CommonAnalyticsEventData& event) override { events.push_back(event); }
    void UpdateProperties(const std::vector<UserProperty>& updated) override {
        // Appending keeps successive updates visible side by side; the sign-in test below compares
        // two of them in one list.
        properties.insert(properties.end(), updated.begin(), updated.end());
    }

    std::vector<CommonAnalyticsEventData> events;
    std::vector<UserProperty> properties;
};

class AnalyticsBuildersTest : public ViewTest, public IAnalyticsCollector {
protected:
    void RegisterEvent(const CommonAnalyticsEventData& event) override { events.push_back(event); }
    // Replaces the earlier update, so a test on this fixture can check only the last one.
    void UpdateProperties(const std::vector<UserProperty>& updated) override { properties = updated; }

    std::vector<CommonAnalyticsEventData> events;
    std::vector<UserProperty> properties;
};

// One error yields two events: the first carries the reason as its item name, the second as the
// `error_reason` parameter.
TEST_F(AnalyticsBuildersTest, AConnectionErrorIsNamedByItsStateAndByHowFarTheConnectionGot) {
    using Stats = ConnectionStatistics::CurrentConnectionStats;
    const auto timeout = MakeShared<TransientError::Timeout>(TransientError::Timeout::TimeoutSource::Connect);
    const auto closed = MakeShared<TransientError::Closed>();
    // The probe status has three cases: left out gives `_inet_probe_lost` on a timeout, true adds
    // no suffix, false gives `_with_inet_probe_failed` on a close. A bare `{true}` sets the first
    // member of the stats, which turns a close into `closed_after_handshake`. The magic is written
    // as eight lower-case hex digits, so 0xAB ends in 000000ab. A ban has no reason of its own
    // here and gets the general terminal name.
    const std::tuple<ConnectionStatePtr, Stats, std::string> cases[] = {
        {nullptr, {true, true}, "unknown_error_in_session"},
        {timeout, {}, "connect_timeout_inet_probe_lost"},
        {timeout, {.NetworkProbeStatus = true}, "connect_timeout"},
        {closed, {.NetworkProbeStatus = false}, "closed_with_inet_probe_failed"},
        {closed, {true}, "closed_after_handshake"},
        {MakeShared<TransientError::AppTooLongSuspended>(), {}, "app_too_long_suspended"},
        {MakeShared<TerminalError::InvalidGameMagic>(0xAB), {}, "invalid_magic_000000ab"},
        {MakeShared<TerminalError::PlayerIsBanned>(), {}, "unknown_terminal_error"},
    };
    for (const auto& [state, stats, reason] : cases) {
        // Events are appended, so without this `at(0)` would still be the event of the first case.
        events.clear();
        // The first case passes a null pointer as the state, which the builder has to answer with
        // a reason instead of reading through it.
        VantorAnalyticsExtensions::ConnectionError(*this, state.Get(), {stats});
        EXPECT_EQ(events.at(0).ItemName, reason);
        EXPECT_TRUE(events.at(0).SkipIdValidationQueue);
        EXPECT_THAT(events.at(1).Parameters, Contains(Pair("error_reason", AnalyticsValue(reason))));
    }
}

TEST_F(AnalyticsBuildersTest, ATaskThatIsUnlockedAndCompletedSaysUnlockedAndStillReportsItsRewards) {
    const EventId event = EventId::FromString("Fair");
    // Two rewards go in, yet the test expects a single event after the task's own, the one with
    // the 7 event points.
    const RewardList rewards{MakeShared<RewardCoins>(), MakeShared<RewardEventPoints>(event, 7, CurrencySource{})};
    // The last two arguments are both true; when they compete for the one `state` parameter,
    // unlocked wins.
    GenericAnalyticsExtensions::BoardEventTask(*this, event, EventTaskId::FromString("Jam"), rewards, true, true);

    // Stops the test on a wrong count, because the indexing below would otherwise read past the
    // end of the vector.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[0].Parameters, Contains(Pair("state", AnalyticsValue("unlocked"))));
    EXPECT_THAT(events[1].Parameters, Contains(Pair("amount", AnalyticsValue(7))));
    // A reward that the builder has no event for is refused with an exception, not skipped
    // silently.
    EXPECT_THROW(GenericAnalyticsExtensions::PlayerReward(*this, EmptyReward(), {}), ArgumentException);
}

TEST_F(AnalyticsBuildersTest, AnUnknownMuteStateIsTheTextNull) {
    MusicAnalyticsExtensions::SystemMuteStatusChanged(*this, std::nullopt);
    EXPECT_EQ(events.at(0).EventName, "device_mute_changed");
    // The unknown state is still sent, as text, so the property is overwritten and not left at an
    // older value.
    EXPECT_THAT(properties, ElementsAre(Pair("device_is_muted", "null")));
}

TEST_F(AnalyticsBuildersTest, AnOfferImpressionNamesTheOfferItsProductAndWhereItWasShown) {
    InAppProductInfo product;
    product.ProductId = InAppProductId::FromString("gardenpack_01");
    // On this platform the store's id is the one expected as `IapPlatformId`, while `ProductId`
    // does not turn up in the checks.
    product.GoogleId = "vellmoor.pack";
    QuilloryOfferInfo offer;
    offer.OfferId = VantOfferId::FromString("SpringSale");
    offer.InAppProduct = VantRef<InAppProductInfoBase>::FromItem(product);

    GenericAnalyticsExtensions::OfferImpression(*this, offer, OfferPlacementId::FromString("Shop"), true);
    // An offer may have no product. The second impression must then leave the platform id unset,
    // which differs from an empty string.
    offer.InAppProduct = nullptr;
    GenericAnalyticsExtensions::OfferImpression(*this, offer, OfferPlacementId::FromString("Board"), false);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventType, AnalyticsEventType::OfferImpression);
    EXPECT_EQ(events[0].ItemName, "SpringSale");
    EXPECT_EQ(events[0].IapPlatformId, "vellmoor.pack");
    // ElementsAre fixes number and order as well as content, so a parameter added to the
    // impression has to be added here too.
    EXPECT_THAT(events[0].Parameters,
                ElementsAre(Pair("automatic_show", AnalyticsValue(true)), Pair("placement", AnalyticsValue("Shop"))));
    EXPECT_EQ(events[1].IapPlatformId, std::nullopt);
    EXPECT_THAT(events[1].Parameters, Contains(Pair("placement", AnalyticsValue("Board"))));
}

TEST_F(AnalyticsBuildersTest, AnAuthenticationStatusIsCutToSixtyFourCharacters) {
    // 100 characters go in and 64 come out; the two-character status of the next call passes
    // unchanged, so there is no padding.
    GenericAnalyticsExtensions::AuthMethodAttached(*this, AuthenticationPlatform::GooglePlay, std::string(100, 'x'));
    GenericAnalyticsExtensions::AuthMethodAttached(*this, AuthenticationPlatform::GooglePlay, "ok");
    EXPECT_EQ(events.at(0).EventName, "GooglePlay");
    EXPECT_THAT(events[0].Parameters, ElementsAre(Pair("auth_status", AnalyticsValue(std::string(64, 'x')))));
    EXPECT_THAT(events.at(1).Parameters, ElementsAre(Pair("auth_status", AnalyticsValue("ok"))));
}

class PlayerAnalyticsBuildersTest : public GameTest {
protected:
    CollectorSpy spy;
};

// The builder is called while the model still holds the old state, so it has to work out the new
// count from the two ids: filling an empty slot adds one, emptying it takes one away, and a swap
// changes nothing.
TEST_F(PlayerAnalyticsBuildersTest, TheVisibleDecorationsAreCountedAsTheChangeWillLeaveThem) {
    StartGame();
    // The loop never changes the player, so this one count is the base for all three cases.
    const int32_t before = Player().ProgressState->GetVisibleDecorationCount();
    const DecorationId none = ProgressState::DecorationNone;
    const DecorationId bench = DecorationId::FromString("Bench");
    const DecorationId swing = DecorationId::FromString("Swing");
    const std::tuple<DecorationId, DecorationId, int32_t> cases[] = {
        {none, bench, before + 1},
        {bench, none, before - 1},
        {bench, swing, before},
    };
    for (const auto& [previous, next, visible] : cases) {
        // Empties events and properties together; the spy appends, and the exact checks below
        // expect one of each.
        spy = {};
        GenericAnalyticsExtensions::DecorationSlotChanged(spy, Player(), 2, previous, next);
        ASSERT_EQ(spy.events.size(), 1u);
        const AnalyticsParameters& parameters = spy.events[0].Parameters;
        EXPECT_THAT(parameters, Contains(Pair("decoration_slot_index", AnalyticsValue(2))));
        // The "none" id is reported as an empty value, not as the text of an id.
        EXPECT_THAT(parameters,
                    Contains(Pair("decoration_id_prev",
                                  previous == none ? AnalyticsValue() : AnalyticsValue(previous.ToString()))));
        EXPECT_THAT(parameters, Contains(Pair("decoration_id_new",
                                              next == none ? AnalyticsValue() : AnalyticsValue(next.ToString()))));
        EXPECT_THAT(spy.properties, ElementsAre(Pair("decoration_count_visible", std::to_string(visible))));
    }
}

TEST_F(PlayerAnalyticsBuildersTest, TheSignInMethodsAreListedWithAJustAttachedOneButNotForAPlayerWithoutAny) {
    const AuthenticationKey google{AuthenticationPlatform::GooglePlay, "g-1"};
    const AuthenticationKey facebook{AuthenticationPlatform::FacebookLogin, "f-1"};
    StartGame();
    // With no method in the model nothing is sent at all, even though a just attached key is
    // passed in.
    RestartWith([](PlayerModel& player) { player.AttachedAuthMethods.Clear(); });
    GenericAnalyticsExtensions::UpdateAuthProperties(spy, Player(), &google);
    EXPECT_THAT(spy.properties, IsEmpty());

    RestartWith([&](PlayerModel& player) { player.AttachedAuthMethods.Add(google, {}); });
    // Google is now both in the model and the just attached key, and must be listed once.
    // Facebook, passed next, is not in the model yet and is added after a semicolon.
    GenericAnalyticsExtensions::UpdateAuthProperties(spy, Player(), &google);
    GenericAnalyticsExtensions::UpdateAuthProperties(spy, Player(), &facebook);
    EXPECT_THAT(spy.properties, ElementsAre(Pair("attached_auth_methods", "GooglePlay"),
                                            Pair("attached_auth_methods", "GooglePlay;FacebookLogin")));
}

// At 03:00 UTC the stamp reads 19:00 of the day before, still with the Z suffix. Whoever reads
// these stamps must add the eight hours back to get real UTC.
TEST_F(PlayerAnalyticsBuildersTest, TheDailyTaskTimeStampIsEightHoursBehindYetMarkedAsUtc) {
    StartGame();
    const std::string stamp = DailyTasksAnalyticsExtensions::TimeStampUtc();
    EXPECT_THAT(stamp, MatchesRegex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{7}Z)"));
    // Each side reads the time for itself and they are compared down to the seventh decimal, so
    // this holds only while UtcNow gives both the same value.
    EXPECT_EQ(stamp, (DateTime::UtcNow() - VantDuration::FromHours(8)).ToISO8601());
}

} // namespace
} // namespace Client
