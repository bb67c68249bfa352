#include <gmock/gmock.h>

#include "client/analytics/builders/audio_analytics.h"
#include "client/analytics/builders/connection_analytics.h"
#include "client/analytics/builders/event_analytics.h"
#include "client/analytics/builders/player_analytics.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/connection/supervisor/connection_errors.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace GameLogic;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class AnalyticsBuildersTest : public ViewTest, public IAnalyticsCollector {
protected:
    void RegisterEvent(const CommonAnalyticsEventData& event) override { events.push_back(event); }
    void UpdateProperties(const std::vector<UserProperty>& updated) override { properties = updated; }

    std::vector<CommonAnalyticsEventData> events;
    std::vector<UserProperty> properties;
};

TEST_F(AnalyticsBuildersTest, AConnectionErrorIsNamedByItsStateAndByHowFarTheConnectionGot) {
    using Stats = ConnectionStatistics::CurrentConnectionStats;
    const auto timeout = MakeShared<TransientError::Timeout>(TransientError::Timeout::TimeoutSource::Connect);
    const auto closed = MakeShared<TransientError::Closed>();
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
        events.clear();
        VantorAnalyticsExtensions::ConnectionError(*this, state.Get(), {stats});
        EXPECT_EQ(events.at(0).ItemName, reason);
        EXPECT_TRUE(events.at(0).SkipIdValidationQueue);
        EXPECT_THAT(events.at(1).Parameters, Contains(Pair("error_reason", AnalyticsValue(reason))));
    }
}

TEST_F(AnalyticsBuildersTest, ATaskThatIsUnlockedAndCompletedSaysUnlockedAndStillReportsItsRewards) {
    const EventId event = EventId::FromString("Fair");
    const RewardList rewards{MakeShared<RewardCoins>(), MakeShared<RewardEventPoints>(event, 7, CurrencySource{})};
    GenericAnalyticsExtensions::BoardEventTask(*this, event, EventTaskId::FromString("Jam"), rewards, true, true);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[0].Parameters, Contains(Pair("state", AnalyticsValue("unlocked"))));
    EXPECT_THAT(events[1].Parameters, Contains(Pair("amount", AnalyticsValue(7))));
    EXPECT_THROW(GenericAnalyticsExtensions::PlayerReward(*this, EmptyReward(), {}), ArgumentException);
}

TEST_F(AnalyticsBuildersTest, AnUnknownMuteStateIsTheTextNull) {
    MusicAnalyticsExtensions::SystemMuteStatusChanged(*this, std::nullopt);
    EXPECT_EQ(events.at(0).EventName, "device_mute_changed");
    EXPECT_THAT(properties, ElementsAre(Pair("device_is_muted", "null")));
}

} // namespace
} // namespace Client
