#include <gmock/gmock.h>

#include <limits>

#include "client/board/flights/rewards_animations.h"
#include "client/events/game_event_helpers.h"
#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/scene/object.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/rewards/rewards.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;
using Range = GameEventHelpers::ViewedPointsRange;

/// A level set of cumulative points, each level paying its number of coins.
class Levels {
public:
    Levels(std::vector<int32_t> points, Nullable<int32_t> visibleLevels,
           EventLevels::LevelProgression progression = EventLevels::LevelProgression::Linear) {
        std::vector<VantRef<EventLevelInfo>> refs;
        for (size_t index = 0; index < points.size(); ++index) {
            const auto coins = static_cast<int32_t>(index + 1);
            _infos.push_back(std::make_unique<EventLevelInfo>(
                EventLevelId::FromString("L" + std::to_string(index + 1)), points[index],
                RewardList{MakeShared<RewardCoins>(coins, CurrencySource{})}));
            refs.push_back(VantRef<EventLevelInfo>::FromItem(*_infos.back()));
        }
        _levels = EventLevels(std::move(refs), progression);
        _levels.VisibleLevels = visibleLevels;
    }

    const EventLevels& Set() const { return _levels; }

private:
    std::vector<std::unique_ptr<EventLevelInfo>> _infos;
    EventLevels _levels;
};

TEST(GameEventHelpersTest, WindowsStartAtMultiplesOfTheLevelsShown) {
    const Levels ten({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 5);
    const Levels twelve({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, 5);
    const Levels all({10, 30, 60}, {});
    const Levels looping({10, 30}, 3, EventLevels::LevelProgression::Looping);
    const struct {
        const Levels& Set;
        int32_t Points;
        Range Expected;
    } cases[] = {
        {ten, 70, {5, 10, 50, 100}},
        {ten, 0, {0, 5, 0, 50}},
        {twelve, 100, {10, 12, 100, 120}},
        {all, 45, {0, 3, 0, 60}},
        // A looping set's window runs on into the next pass: 10, 30, then 40.
        {looping, 12, {0, 3, 0, 40}},
    };
    for (const auto& [set, points, expected] : cases) {
        EXPECT_EQ(GameEventHelpers::GetViewedPointsRange(set.Set(), points), expected) << points;
    }
}

class RecordingRewards : public IRewardsAnimations {
public:
    void AnimateRewardsCollection(Vector2 from, const RewardList& rewards, std::optional<Vector2> overrideTarget,
                                  Callback onCompletion) override {
        Flights.push_back({rewards, overrideTarget});
        Origins.push_back(from);
        if (onCompletion) onCompletion();
    }
    void AnimateRewardsCollection(const std::vector<PlacedReward>&, Callback onCompletion) override {
        if (onCompletion) onCompletion();
    }
    void AddEventCurrencyDestination(EventCurrencyId, ObjectArg) override {}
    void SetEventPointsTarget(ObjectArg target, EventId eventId) override { PointsTarget = target; }

    std::vector<std::pair<RewardList, std::optional<Vector2>>> Flights;
    std::vector<Vector2> Origins;
    QQuickItem* PointsTarget = nullptr;
};

class RewardBarTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        _root = Make("Item { width: 1000; height: 300; MultiLevelRewardBar { objectName: 'Bar'; width: 900 } }");
        _bar = RequireComponent<MultiLevelRewardProgressBar>(Find("Bar"));
    }

    /// An event on `levels` that the player last saw at `seenPoints` and that now has `points`; a bar that
    /// `countsPoints` shows them, as a board event's track does, and a bar that does not shows a window of levels, as
    /// the event shop's does.
    LeveledEvent Event(const Levels& levels, int32_t seenPoints, int32_t points, bool countsPoints = false) {
        _points = points;
        const int32_t seenLevel = levels.Set().TryGetLevelAtPoints(seenPoints);
        return {
            .EventId = EventId::FromString("Fair"),
            .claimLevelAction = [this](int32_t level) { Claims.push_back(level); },
            .setSeenAction = [this] { ++SeenUpdates; },
            .chestClicked = [this](MenuController&) { ++ChestTaps; },
            .getLevels = [&levels]() -> const EventLevels& { return levels.Set(); },
            .getLevel = [this, &levels] { return levels.Set().TryGetLevelAtPoints(_points); },
            .getPoints = [this] { return _points; },
            .getShowPoints = [countsPoints] { return countsPoints; },
            .showProgressBar = [&levels](int32_t level) { return !levels.Set().MaxLevelReached(level); },
            .seenPoints = seenPoints,
            .seenLevel = seenLevel,
        };
    }

    void Initialize(const LeveledEvent& event) {
        _bar->InitializeElement(event, *MenuController::Instance(), DefaultIconLibrary(), Rewards);
    }

    std::vector<std::pair<int32_t, float>> ShownCells() const {
        std::vector<std::pair<int32_t, float>> shown;
        for (size_t index = 0; index < _bar->Cells().size(); ++index) {
            if (IsActiveSelf(_bar->Cells()[index])) shown.emplace_back(index, AnchorOf(_bar->Cells()[index]).x());
        }
        return shown;
    }

    QString PointsText() const { return Find<Label>("RewardBarPoints")->Text(); }
    /// The share of the slider that its fill covers on screen.
    double DrawnFill() const {
        const QQuickItem* slider = Find("RewardBarSlider");
        const auto* fill = slider->findChild<QQuickItem*>("ProgressBarFill");
        return IsActiveSelf(fill) ? fill->width() / slider->width() : 0;
    }
    /// How much the size of each cell's body changes over the next `seconds`.
    std::vector<float> Swings(float seconds) {
        const size_t count = _bar->Cells().size();
        std::vector<float> smallest(count, std::numeric_limits<float>::max());
        std::vector<float> largest(count, std::numeric_limits<float>::lowest());
        for (double passed = 0; passed < seconds; passed += FrameSeconds) {
            Step();
            for (size_t index = 0; index < count; ++index) {
                const float scale = LocalScale(_bar->Cells()[index]->GetAnimationTarget()).x();
                smallest[index] = std::min(smallest[index], scale);
                largest[index] = std::max(largest[index], scale);
            }
        }
        std::vector<float> swings;
        for (size_t index = 0; index < count; ++index) swings.push_back(largest[index] - smallest[index]);
        return swings;
    }
    QString LevelText() const { return Find<Label>("RewardBarLevelText")->Text(); }

    RecordingRewards Rewards;
    std::vector<int32_t> Claims;
    int SeenUpdates = 0;
    int ChestTaps = 0;
    int32_t _points = 0;
    QQuickItem* _root = nullptr;
    MultiLevelRewardProgressBar* _bar = nullptr;
};

TEST_F(RewardBarTest, FillsLevelByLevelAndClaimsEachAtItsBeat) {
    const Levels levels({10, 30, 60, 100}, 2);
    Initialize(Event(levels, 5, 45));
    ASSERT_TRUE(_bar->IsAnimating());
    EXPECT_EQ(LevelText(), "");
    EXPECT_EQ(Rewards.PointsTarget, Find("RewardBarLevel"));

    // 5 to 10 takes 5/30 of the two seconds of a window, and then level 1's cell shakes for half a second.
    Advance(0.36);
    const Vector2 firstCell = WorldPosition(_bar->Cells()[0]);
    const Vector2 secondCell = WorldPosition(_bar->Cells()[1]);
    const auto closerTo = [](Vector2 point, Vector2 near, Vector2 far) {
        return (point - near).length() < (point - far).length();
    };
    EXPECT_THAT(Swings(0.38), testing::ElementsAre(testing::Gt(0.05f), 0.0f));
    EXPECT_TRUE(Claims.empty());
    Advance(0.16);
    EXPECT_THAT(Claims, testing::ElementsAre(1));
    EXPECT_EQ(LevelText(), "1");
    ASSERT_EQ(Rewards.Flights.size(), 1U);
    EXPECT_FALSE(Rewards.Flights[0].second) << "a level paid on reaching it flies to the HUD";
    EXPECT_TRUE(closerTo(Rewards.Origins[0], firstCell, secondCell)) << "level 1's reward flies from its cell";

    // Then 10 to 30 in 20/30 of the window; the bar is full there, and the last stretch starts in the next window.
    // Level 2's cell shakes when the bar reaches it.
    Advance(0.4 + 1.33 + 0.05);
    EXPECT_THAT(Swings(0.38), testing::ElementsAre(0.0f, testing::Gt(0.05f)));
    Advance(0.1);
    EXPECT_THAT(Claims, testing::ElementsAre(1, 2));
    ASSERT_EQ(Rewards.Origins.size(), 2U);
    EXPECT_TRUE(closerTo(Rewards.Origins[1], secondCell, firstCell)) << "level 2's reward flies from its cell";
    EXPECT_EQ(SeenUpdates, 0);
    Advance(0.4 + 0.43 + 0.1);
    EXPECT_FALSE(_bar->IsAnimating());
    EXPECT_EQ(SeenUpdates, 1);
    EXPECT_EQ(_bar->LastSeenLevel(), 2);
    EXPECT_EQ(_bar->LastSeenPoints(), 45);
    EXPECT_NEAR(_bar->SliderValue(), 15.0f / 70.0f, 1e-4);
    EXPECT_NEAR(DrawnFill(), 15.0 / 70.0, 0.005);
    // The window 30..100 shows levels 3 and 4.
    EXPECT_THAT(ShownCells(), testing::ElementsAre(testing::Pair(0, testing::FloatNear(30.0f / 70.0f, 1e-4)),
                                                   testing::Pair(1, testing::FloatNear(1.0f, 1e-4))));
    Screenshot("reward_bar");
}

TEST_F(RewardBarTest, ShowsWhatWasSeenAtOnceWhenNothingChanged) {
    const Levels levels({10, 30, 60, 100}, 2);
    Initialize(Event(levels, 20, 20));
    EXPECT_FALSE(_bar->IsAnimating());
    Advance(3);
    EXPECT_TRUE(Claims.empty());
    EXPECT_EQ(SeenUpdates, 0);
    EXPECT_NEAR(_bar->SliderValue(), 20.0f / 30.0f, 1e-4);
    EXPECT_EQ(LevelText(), "1");
    // Level 1 is reached, so only level 2's cell shows.
    EXPECT_THAT(ShownCells(), testing::ElementsAre(testing::Pair(1, testing::FloatNear(1.0f, 1e-4))));
}

TEST_F(RewardBarTest, PointsThatComeDuringAFillWaitForItsEnd) {
    const Levels levels({10, 30, 60, 100}, 2);
    Initialize(Event(levels, 0, 5));
    Advance(0.1);
    _points = 12;
    Advance(0.3);
    EXPECT_TRUE(Claims.empty());
    // The first fill has ended at 5, and the next frame started from there.
    EXPECT_EQ(SeenUpdates, 1);
    EXPECT_TRUE(_bar->IsAnimating());
    EXPECT_GE(_bar->LastSeenPoints(), 5);
    Advance(1.2);
    EXPECT_THAT(Claims, testing::ElementsAre(1));
    Advance(2);
    EXPECT_EQ(SeenUpdates, 2);
    EXPECT_EQ(_bar->LastSeenPoints(), 12);
}

TEST_F(RewardBarTest, HidingCutsTheFillWithoutTheRemainingClaims) {
    const Levels levels({10, 30, 60, 100}, 2);
    Initialize(Event(levels, 0, 35));
    Advance(1.3);
    ASSERT_THAT(Claims, testing::ElementsAre(1));
    // As a host does when it hides.
    _bar->OnHide();
    SetActive(_root, false);
    EXPECT_FALSE(_bar->IsAnimating());
    Advance(5);
    EXPECT_THAT(Claims, testing::ElementsAre(1));
    EXPECT_EQ(SeenUpdates, 0);
}

TEST_F(RewardBarTest, AHostThatHidesWithoutCuttingTheFillStillHasItsLevelsClaimed) {
    const Levels levels({10, 30, 60, 100}, 2);
    Initialize(Event(levels, 0, 35));
    Advance(0.1);
    // As the reward track does; the chest of a hidden bar is not animated, and nothing is logged.
    SetActive(_root, false);
    Advance(5);
    EXPECT_THAT(Claims, testing::ElementsAre(1, 2));
    EXPECT_EQ(SeenUpdates, 1);
}

TEST_F(RewardBarTest, OneCellStandsAtTheEndOfAWindowOfAllLevels) {
    const Levels levels({10, 30, 60}, {});
    Initialize(Event(levels, 12, 12));
    ASSERT_EQ(_bar->Cells().size(), 1U);
    EXPECT_THAT(ShownCells(), testing::ElementsAre(testing::Pair(0, testing::FloatNear(1.0f, 1e-4))));
    EXPECT_NEAR(_bar->SliderValue(), 12.0f / 60.0f, 1e-4);
}

TEST_F(RewardBarTest, ABarThatCountsThePointsFillsByTheShareThatItsTextSays) {
    // The fair's track: three levels are shown at a time.
    const Levels levels({10, 25, 45, 75, 115, 170}, 3);
    const struct {
        int32_t Points;
        const char* Text;
        double Fill;
        /// The cell of the next level, at the end of the bar; the ones before are reached.
        size_t NextCell;
    } cases[] = {
        {0, "0/10", 0, 0},           {15, "15/25", 15.0 / 25, 1},   {28, "28/45", 28.0 / 45, 2},
        {60, "60/75", 60.0 / 75, 0}, {75, "75/115", 75.0 / 115, 1}, {169, "169/170", 169.0 / 170, 2},
    };
    for (const auto& [points, text, fill, nextCell] : cases) {
        SCOPED_TRACE(points);
        Initialize(Event(levels, points, points, /*countsPoints=*/true));
        Advance(0.5);
        EXPECT_EQ(PointsText(), text);
        EXPECT_NEAR(_bar->SliderValue(), fill, 1e-4);
        EXPECT_NEAR(DrawnFill(), fill, 0.005);
        EXPECT_THAT(ShownCells(), testing::ElementsAre(testing::Pair(nextCell, testing::FloatNear(1.0f, 1e-4))));
    }
    Initialize(Event(levels, 170, 170, /*countsPoints=*/true));
    Advance(0.5);
    EXPECT_EQ(PointsText(), "All levels claimed");
    EXPECT_NEAR(DrawnFill(), 1, 0.005);
    EXPECT_TRUE(ShownCells().empty());
}

TEST_F(RewardBarTest, ABarThatCountsThePointsFillsToEachLevelInTurn) {
    const Levels levels({10, 25, 45, 75, 115, 170}, 3);
    Initialize(Event(levels, 5, 30, /*countsPoints=*/true));
    // 5 to 10 is half of the first level's stretch, a second, and the beat of level 1 comes after it.
    Advance(0.9);
    EXPECT_TRUE(Claims.empty());
    EXPECT_GT(_bar->SliderValue(), 0.9f);
    Advance(0.7);
    EXPECT_THAT(Claims, testing::ElementsAre(1));
    // Level 2 counts from 10 of its 25.
    Advance(0.5);
    EXPECT_GT(_bar->SliderValue(), 10.0f / 25.0f);
    EXPECT_LT(_bar->SliderValue(), 1);
    Advance(5);
    EXPECT_THAT(Claims, testing::ElementsAre(1, 2));
    EXPECT_EQ(PointsText(), "30/45");
    EXPECT_NEAR(DrawnFill(), 30.0 / 45, 0.005);
}

// A pin marks the point of its level on the bar: the fill reaches it as the level is reached, so that how far the fill
// has to go shows how near the reward is.
TEST_F(RewardBarTest, EachPinStandsWhereTheFillEndsOnReachingItsLevel) {
    // The stall's prizes, which a window of all three shows without a count, and the fair's track, which counts.
    const Levels stall({10, 30, 60}, 3);
    const Levels fair({10, 25, 45, 75, 115, 170}, 3);
    const struct {
        const Levels& Set;
        bool Counts;
        int32_t Points;
        size_t Pins;
    } cases[] = {{stall, false, 0, 3}, {stall, false, 5, 3}, {stall, false, 40, 1}, {fair, true, 15, 1}};
    for (const auto& [set, counts, points, pins] : cases) {
        SCOPED_TRACE(points);
        Initialize(Event(set, points, points, counts));
        Advance(0.5);
        const Rect slider = WorldRect(Find("RewardBarSlider"));
        const float fillEnd = slider.Min().x() + static_cast<float>(DrawnFill()) * slider.Width;
        const auto shown = ShownCells();
        ASSERT_EQ(shown.size(), pins);
        for (const auto& [index, share] : shown) {
            const float pin = WorldRect(_bar->Cells()[index]).Center().x();
            EXPECT_NEAR(pin, slider.Min().x() + share * slider.Width, 1.0f) << "cell " << index;
            EXPECT_GT(pin, fillEnd) << "a pin that the fill has passed is reached, and shows no more";
        }
    }
}

TEST_F(RewardBarTest, TheEndOfALinearSetSaysSo) {
    const Levels linear({10, 30}, 2);
    Initialize(Event(linear, 30, 30));
    EXPECT_EQ(PointsText(), "All levels claimed");
    EXPECT_EQ(_bar->SliderValue(), 1);
    EXPECT_EQ(LevelText(), "2");
}

TEST_F(RewardBarTest, ALoopingSetCountsOnPastItsLastLevel) {
    const Levels looping({10, 30}, 2, EventLevels::LevelProgression::Looping);
    Initialize(Event(looping, 30, 45, /*countsPoints=*/true));
    Advance(4);
    EXPECT_THAT(Claims, testing::ElementsAre(3));
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(PointsText(), "45/60");
}

TEST_F(RewardBarTest, AChestTakesTheRewardsOfASetThatPaysAtTheEnd) {
    Levels levels({10, 30, 60, 100}, 2);
    const_cast<EventLevels&>(levels.Set()).Rewarding = EventLevels::RewardingType::EventEnded;
    Initialize(Event(levels, 0, 35));
    EXPECT_TRUE(IsActive(Find("RewardBarChest")));
    Advance(5);
    ASSERT_EQ(Rewards.Flights.size(), 2U);
    EXPECT_TRUE(Rewards.Flights[0].second && Rewards.Flights[1].second);
    Click("RewardBarChest");
    EXPECT_EQ(ChestTaps, 1);
}

} // namespace
} // namespace Client
