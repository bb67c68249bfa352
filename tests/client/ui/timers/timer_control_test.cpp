/*
 * Tests a countdown badge, and the time helpers beside it, against a clock that the tests set by
 * hand. Each frame moves that clock on before it runs, so Advance carries the countdown along,
 * while between frames time stands still and texts can be compared exactly. The badge is then
 * judged by its text, its icon's fill and whether it is active.
 */
#include "client/ui/timers/timer_control.h"

#include "client/ui/timers/time_texts.h"
#include "tests/support/client/view_test.h"
#include "tests/support/sdk/manual_clock.h"

namespace Client {
namespace {

using namespace Engine;
using namespace Vantor;
using testing::Contains;
using testing::HasSubstr;

VantDuration Seconds(int64_t seconds) {
    return VantDuration::FromSeconds(seconds);
}

class TimerControlTest : public ViewTest {
protected:
    void BeforeFrame(double seconds) override {
        _elapsed += seconds;
        // The clock is set from the sum of the frames, so that rounding to whole milliseconds does
        // not add up: 60 frames of 16.667 ms give 1000 ms, not 60 times 17.
        Clock.Set(Start + VantDuration::FromMilliseconds(std::llround(_elapsed * 1000)));
    }

    QString Text() const { return GetComponentInChildren<Label>(Badge, Search::All)->Text(); }
    qreal Fill() const { return Timer->property("timerIcon").value<Picture*>()->FillAmount(); }

    static constexpr VantTime Start = ManualClock::DefaultStart;
    ManualClock Clock;
    QQuickItem* Badge = Make("TimerBadge { showsProgress: true }");
    TimerControl* Timer = RequireComponent<TimerControl>(Badge);

private:
    double _elapsed = 0;
};

TEST_F(TimerControlTest, CountsDownByTheClockWhileItsIconFills) {
    Timer->Initialize(Start - Seconds(10), Start + Seconds(10));
    EXPECT_EQ(Text(), "10s");
    // Half of the 20 s span lies before Start, hence 0.5 here and 15 / 20 = 0.75 five seconds on.
    EXPECT_NEAR(Fill(), 0.5, 0.01);

    Advance(5);
    EXPECT_NEAR(Fill(), 0.75, 0.01);
    EXPECT_THAT(Text(), testing::AnyOf("5s", "6s"));
    Advance(5);
    EXPECT_TRUE(IsActive(Badge));
    Advance(2.5);
    EXPECT_FALSE(IsActive(Badge));
}

TEST_F(TimerControlTest, ADurationIsCountedInIntervalsRoundedToEven) {
    Timer->setProperty("updateFrequencyInSeconds", 2.5);
    // The 4 s left are 1.6 intervals of 2.5 s, which round to 2, so the badge goes after 5 s:
    // still up at 4.9, away at 5.1.
    Timer->Initialize(Seconds(8), Seconds(4));
    EXPECT_EQ(Text(), "2s");
    Advance(4.9);
    EXPECT_EQ(Text(), "0s");
    EXPECT_TRUE(IsActive(Badge));
    Advance(0.2);
    EXPECT_FALSE(IsActive(Badge));
}

TEST_F(TimerControlTest, ATimeThatIsOverOrMissingHidesItWithoutAText) {
    const std::function<void()> starts[] = {
        [&] { Timer->Initialize(Start - Seconds(1)); },
        [&] { Timer->Initialize(Seconds(0), Seconds(0)); },
        [&] { Timer->Initialize(nullptr); },
        [&] { Timer->Initialize(nullptr, Start + Seconds(1)); },
    };
    for (const auto& start : starts) {
        // The case before has hidden the badge; without this the next would find it hidden
        // already.
        SetActive(Badge, true);
        start();
        EXPECT_FALSE(IsActive(Badge) || Timer->IsCounting());
        EXPECT_EQ(Text(), "");
    }
}

TEST_F(TimerControlTest, ASecondStartIsRefusedUntilItIsStoppedOrDisabled) {
    Timer->Initialize(Start + Seconds(10));
    Timer->Initialize(Start + Seconds(20));
    EXPECT_EQ(Text(), "10s");
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("TimerControl TimerControl is already active!")));

    Timer->Stop();
    Timer->Initialize(Start + Seconds(30));
    EXPECT_EQ(Text(), "30s");

    // Disabling ends the count as Stop does, so the next start is accepted.
    SetActive(Badge, false);
    Timer->Initialize(Start + Seconds(40));
    EXPECT_EQ(Text(), "40s");
}

TEST_F(TimerControlTest, TimeLeftIsClampedAndPutIntoItsSentence) {
    EXPECT_EQ(GUIHelpers::GetLocalizedTimeLeft(Seconds(-5), ""), "0s");
    // The sentence holds a backslash and an n as two characters, which come out as a line break.
    EXPECT_EQ(GUIHelpers::GetLocalizedTimeLeft(Seconds(5), "Ends in\\n{0}"), "Ends in\n5s");
}

TEST_F(TimerControlTest, TheLocalDayTurnsAtLocalMidnight) {
    Clock.SetUtcOffset(VantDuration::FromHours(2));
    // Two hours ahead of UTC this is 23:59:59, one second before the day turns. At midnight itself
    // a whole day is left, not 0.
    Clock.Set(VantTime::FromDateTime(DateTime(2019, 9, 1, 21, 59, 59)));
    EXPECT_EQ(RealTimeTimer::GetCurrentLocalDaySinceEpoch(), 0);
    EXPECT_EQ(RealTimeTimer::GetMillisecondsUntilNextLocalDay(), 1000);

    Clock.Advance(Seconds(1));
    EXPECT_EQ(RealTimeTimer::GetCurrentLocalDaySinceEpoch(), 1);
    EXPECT_EQ(RealTimeTimer::GetMillisecondsUntilNextLocalDay(), 86'400'000);
}

} // namespace
} // namespace Client
