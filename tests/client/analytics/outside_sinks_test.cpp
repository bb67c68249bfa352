// The sinks of the outside services, the attribution service's and the app-analytics service's, on the desktop's
// stand-ins for both, in a game whose deployment lets them hear from the client.
#include <nlohmann/json.hpp>

#include "client/analytics/analytics_collector.h"
#include "client/analytics/firebase_initializer.h"
#include "client/analytics/sinks/attribution_sink.h"
#include "client/analytics/sinks/debug_analytics_sink.h"
#include "client/analytics/sinks/firebase_sink.h"
#include "client/app/deployment/deployment_config.h"
#include "engine/app/service.h"
#include "engine/platform/desktop_app_analytics.h"
#include "engine/platform/desktop_attribution.h"
#include "logic/player/player_identity.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using Engine::AppAnalytics::DesktopAppAnalyticsService;
using Engine::AppAnalytics::Parameter;
using Engine::Attribution::DesktopAttributionService;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Runs a whole game, so an event registered with Analytics() travels the real way through the
// collector to the sinks. Tests call Step() before looking at what a service received, and compare
// only what came after a remembered count, since starting the game may already have sent
// something.
class OutsideSinksTest : public GameTest {
protected:
    void Configure(DeploymentSpec& deployment, SdkEnvironment&) override {
        deployment.Analytics.ThirdPartyEnabled = true;
        deployment.Analytics.IsReleaseDevice = true;
    }

    static DesktopAttributionService& Attribution() { return Engine::Service<DesktopAttributionService>(); }
    static DesktopAppAnalyticsService& AppAnalytics() { return Engine::Service<DesktopAppAnalyticsService>(); }
    static AppsFlyerSink& AttributionSink() { return *Engine::FindInScene<AppsFlyerSink>(); }

    /// The properties that reached the debug sink since the last call.
    nlohmann::json Properties() {
        // Lets a frame pass so that updates still under way reach the debug sink before it is
        // dumped.
        Step();
        Engine::FindInScene<DebugAnalyticsSink>()->DumpStats();
        // The dump is written to the log, so it must be read at once, while it is still the last
        // line. The JSON begins at the first brace, behind the log prefix.
        const std::string line = LogLines().back();
        return nlohmann::json::parse(line.substr(line.find('{')))["Properties"];
    }

    static std::vector<std::string> Names(const std::vector<DesktopAttributionService::SentEvent>& events) {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.Name);
        return names;
    }

    static CommonAnalyticsEventData LevelUp(int32_t level) {
        CommonAnalyticsEventData event(AnalyticsEventType::PlayerLeveledUp, "LevelUp");
        event.PlayerLevel = level;
        // 90 seconds are 1.5 minutes, the value the attribution test expects as text.
        event.TimeSinceAccountCreation = Vantor::VantDuration::FromSeconds(90);
        return event;
    }
};

// A level-up is sent as a general event, and level 5 also as an event of its own; level 4 gets
// only the general one. The currency gain is not passed on, so three registered events become
// three sent ones by a different count.
TEST_F(OutsideSinksTest, TheAttributionServiceHearsOfLevelsOnceItKnowsThePlayer) {
    StartGame();
    Step();
    EXPECT_TRUE(Attribution().IsStarted());
    EXPECT_EQ(Attribution().CustomerUserId(), Player().PlayerIdentity->GetAssociationIdentifier());
    const size_t before = Attribution().SentEvents().size();

    Analytics().RegisterEvent(LevelUp(5));
    Analytics().RegisterEvent(LevelUp(4));
    Analytics().RegisterEvent(CommonAnalyticsEventData(AnalyticsEventType::CurrencyGainEvent));
    Step();
    // The parentheses matter: with braces the deduced type would be a vector of two iterators, not
    // a copy of the events between them.
    const std::vector sent(Attribution().SentEvents().begin() + before, Attribution().SentEvents().end());
    EXPECT_THAT(Names(sent), ElementsAre("PlayerLevelUp", "PlayerReachedLevel5", "PlayerLevelUp"));
    EXPECT_THAT(sent[0].Values, ElementsAre(Pair("minutes_since_account_creation", "1.5")));
    // The extra level event carries the same values as the general one it follows.
    EXPECT_EQ(sent[1].Values, sent[0].Values);
}

TEST_F(OutsideSinksTest, AFreshInstallsConversionBecomesItsAcquisitionProperties) {
    StartGame();
    // Called for its effect alone: it takes away the properties sent during the start, so the
    // first case sees only its own.
    Properties();
    // The status is compared without regard to case or outer blanks, so " NON-organic " counts as
    // non-organic and its channel is the media source. A cost that is no number, "lots", is left
    // out, while "-120" is kept as it stands. Missing non-organic texts become empty strings. A
    // later launch reports nothing, and a missing status leaves just the install time. Expecting
    // nothing needs `object()`, because empty braces would make a JSON null, which is not equal to
    // an empty object.
    const struct {
        const char* data;
        nlohmann::json properties;
    } cases[] = {
        {R"({"af_status":"Organic","is_first_launch":true,"install_time":"2026-12-01"})",
         {{"acquisition_channel", "Organic"}, {"acquisition_cost", "0"}, {"af_install_time", "2026-12-01"}}},
        {R"({"af_status":" NON-organic ","is_first_launch":true,"install_time":"t","media_source":"ads",)"
         R"("campaign":"winter","ad_id":"a1","cost_cents_USD":"lots"})",
         {{"acquisition_ad_id", "a1"},
          {"acquisition_campaign", "winter"},
          {"acquisition_channel", "ads"},
          {"af_install_time", "t"}}},
        {R"({"af_status":"Non-organic","is_first_launch":true,"install_time":"t","cost_cents_USD":"-120"})",
         {{"acquisition_ad_id", ""},
          {"acquisition_campaign", ""},
          {"acquisition_channel", ""},
          {"acquisition_cost", "-120"},
          {"af_install_time", "t"}}},
        {R"({"af_status":"Organic","is_first_launch":false})", nlohmann::json::object()},
        // What the service should never send is still taken without harm.
        {R"({"is_first_launch":true,"install_time":"t"})", {{"af_install_time", "t"}}},
        {"not json at all", nlohmann::json::object()},
    };
    for (const auto& [data, properties] : cases) {
        SCOPED_TRACE(data);
        // Calls the sink directly, so each text arrives exactly as written in the table.
        AttributionSink().OnConversionDataSuccess(data);
        EXPECT_EQ(Properties(), properties);
    }
    // These two warnings belong to the last two cases, the unreadable text and the one without a
    // status.
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("[AppsFlyer] Conversion data is not readable")));
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("has no status")));
}

TEST_F(OutsideSinksTest, AConversionFailureFromTheServiceIsReportedAsAnError) {
    StartGame();
    // The failure has to be set before Start(), and the steps after it give the answer time to
    // come back and be logged.
    Attribution().TellConversionFailure("timed out");
    Attribution().Start();
    Step(2);
    EXPECT_THAT(LogLines(), Contains("[AppsFlyer] Conversion data retrieval failed [error=timed out]"));
}

TEST_F(OutsideSinksTest, TheAppAnalyticsServiceHearsEachRecordUnderItsOwnNames) {
    StartGame();
    // Several frames are needed before the service is ready; the checks on collection and user id
    // depend on it.
    Step(3);
    EXPECT_TRUE(AppAnalytics().CollectionEnabled());
    EXPECT_EQ(AppAnalytics().UserId(), Player().PlayerIdentity->GetAssociationIdentifier());
    EXPECT_THAT(AppAnalytics().UserProperties(), Contains(Pair("create_timestamp_micros", testing::_)));
    const size_t before = AppAnalytics().LoggedEvents().size();

    // The event's own name, "spent", does not appear in the result: the service hears a fixed name
    // for the event type instead.
    CommonAnalyticsEventData eventCurrency(AnalyticsEventType::CurrencySinkEvent, "spent");
    eventCurrency.GameResourceCost = {Currencies::EventCurrency, 30};
    // For the event currency this id is sent as the currency name, whereas diamonds go by the name
    // of the enum value.
    eventCurrency.EventCurrencyId = "fair_tokens";
    CommonAnalyticsEventData diamonds(AnalyticsEventType::CurrencySinkEvent);
    diamonds.GameResourceCost = {Currencies::Diamonds, 5};
    CommonAnalyticsEventData info(AnalyticsEventType::InfoEvent, "shop_opened");
    // Only the event name of an info event is forwarded, as `info_type`; an item name must not
    // show up.
    info.ItemName = "never sent";
    // Five events go in and four come out, because a failed connection is not forwarded to this
    // service. The level-up also loses its account age and keeps just the level.
    for (const auto& event : {eventCurrency, diamonds, LevelUp(7), info,
                              CommonAnalyticsEventData(AnalyticsEventType::ConnectionFailed, "connection_failed")}) {
        Analytics().RegisterEvent(event);
    }
    Step();

    std::vector<std::string> shown;
    for (auto it = AppAnalytics().LoggedEvents().begin() + before; it != AppAnalytics().LoggedEvents().end(); ++it) {
        // Name and parameters are joined into one line, so the comparison covers the parameters'
        // order and their default values too.
        std::string line = it->Name;
        for (const Parameter& parameter : it->Parameters) line += " " + parameter.ToString();
        shown.push_back(line);
    }
    EXPECT_THAT(shown, ElementsAre("spend_virtual_currency sink_type=None item_name= value=30 value_soft=0 "
                                   "value_hard=0 new_saldo=0 new_saldo_purchased=0 virtual_currency_name=fair_tokens",
                                   "spend_virtual_currency sink_type=None item_name= value=5 value_soft=0 "
                                   "value_hard=0 new_saldo=0 new_saldo_purchased=0 virtual_currency_name=Diamonds",
                                   "level_up level=7", "info_event info_type=shop_opened"));
}

TEST_F(OutsideSinksTest, APropertyReachesTheAppAnalyticsServiceBeforeItIsReady) {
    // Must come before StartGame(), because the dependency check whose answer it sets runs during
    // the start.
    AppAnalytics().TellNextCheck(Engine::AppAnalytics::DependencyStatus::UnavailableMissing);
    StartGame();
    Step(3);
    EXPECT_THAT(LogWarnings(), Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(FirebaseInitializer::Instance()->IsInitialized());

    const size_t before = AppAnalytics().LoggedEvents().size();
    // With the dependency check failed, a property still gets through, but the event registered
    // after it does not: the count of logged events stays the same.
    Analytics().UpdateProperties({{"mood", "calm"}});
    Analytics().RegisterEvent(LevelUp(3));
    Step(3);
    EXPECT_THAT(AppAnalytics().UserProperties(), Contains(Pair("mood", "calm")));
    EXPECT_EQ(AppAnalytics().LoggedEvents().size(), before);
}

TEST_F(OutsideSinksTest, MessagingTokensReachTheirListenersButNotTheLog) {
    StartGame();
    std::vector<std::string> tokens;
    // The listener writes to a local vector by reference and is registered statically, so it has
    // to be removed before the test returns.
    const int listener =
        FirebaseInitializer::AddMessagingTokenListener([&](const std::string& token) { tokens.push_back(token); });
    FirebaseInitializer::Instance()->InitializeMessaging();
    // The second call is deliberate: the listener must still hear the token only once.
    FirebaseInitializer::Instance()->InitializeMessaging();
    Step(2);
    FirebaseInitializer::RemoveMessagingTokenListener(listener);
    EXPECT_THAT(tokens, ElementsAre("desktop-messaging-token"));
    // A token identifies the device's messaging address, so each log line is searched for it.
    for (const std::string& line : LogLines()) EXPECT_THAT(line, testing::Not(HasSubstr("desktop-messaging-token")));
}

} // namespace
} // namespace Client
