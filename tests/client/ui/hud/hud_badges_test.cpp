#include "client/ui/hud/hud_badges.h"

#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Badges of their own, with the texts and the shop button that the game's scene leaves out.
class HudBadgesTest : public HudTest {
protected:
    void MakeBadges() {
        Make(R"(Item {
            RoundButton { objectName: "TestShop"; visible: false }
            RedDot { objectName: "TestShopDot" }
            RoundButton { objectName: "TestMaintenance"; visible: false }
            Label { objectName: "TestTimeLeft"; text: "untouched" }
            Label { objectName: "TestBoardTimeLeft"; text: "untouched" }
            Label { objectName: "TestLevel"; text: "untouched" }
        })");
        _shop = GetComponent<TweenedButton>(Find("TestShop"));
        _shopDot = GetComponent<RedDotIndicator>(Find("TestShopDot"));
        _maintenance = GetComponent<TweenedButton>(Find("TestMaintenance"));
        _timeLeft = Find<Label>("TestTimeLeft");
        _boardTimeLeft = Find<Label>("TestBoardTimeLeft");
        _level = Find<Label>("TestLevel");
    }

    Ref<RedDotIndicator> _todoDot;
    Ref<RedDotNumberIndicator> _counter;
    Ref<TweenedButton> _shop;
    Ref<RedDotIndicator> _shopDot;
    Ref<RedDotIndicator> _settingsDot;
    Ref<TweenedButton> _maintenance;
    Ref<QQuickItem> _dailyTasks;
    Ref<Label> _timeLeft;
    Ref<Label> _boardTimeLeft;
    Ref<Label> _level;
    HudBadges _badges{{
        .todoRedDotIndicator = _todoDot,
        .redDotNumberIndicator = _counter,
        .mergeGridShopButton = _shop,
        .shopRedDotIndicator = _shopDot,
        .settingsRedDotIndicator = _settingsDot,
        .maintenanceUpcomingButton = _maintenance,
        .dailyTasksButtonNew = _dailyTasks,
        .timedEventTimeLeftText = _timeLeft,
        .eventBoardTimedEventTimeLeftText = _boardTimeLeft,
        .eventLevelText = _level,
    }};
};

TEST_F(HudBadgesTest, StoryEventTextsFollowTheEventOnlyWhileItRunsOrItsRewardsWait) {
    const struct {
        CalendarBoardEventStatus Status;
        bool TimeIsLeft;
        const char* Level;
    } cases[] = {
        {CalendarBoardEventStatus::None, false, "untouched"},
        {CalendarBoardEventStatus::Started, true, "1"},
        {CalendarBoardEventStatus::CollectReward, false, "1"},
    };
    for (const auto& [status, timeIsLeft, level] : cases) {
        RestartWith([status](PlayerModel& player) {
            if (status == CalendarBoardEventStatus::None) return;
            player.ProgressState->StartNewEventBoard(MergeBoardId::LegacyEventOrrith,
                                                     player.CurrentTime() + VantDuration::FromHours(1));
            player.ProgressState->EventBoardIsGenerated();
            if (status == CalendarBoardEventStatus::CollectReward)
                player.ProgressState->ShouldCollectEventBoardReward();
        });
        ASSERT_EQ(Player().ProgressState->GetCurrentEventBoardStatus(), status);
        MakeBadges();
        _badges.UpdateEventTimers();

        const std::string timeLeft = TextOf("TestTimeLeft");
        if (status == CalendarBoardEventStatus::None) {
            EXPECT_EQ(timeLeft, "untouched");
        } else {
            EXPECT_EQ(timeLeft != "", timeIsLeft) << timeLeft;
        }
        EXPECT_EQ(TextOf("TestBoardTimeLeft"), timeLeft);
        EXPECT_EQ(TextOf("TestLevel"), level);
    }
}

TEST_F(HudBadgesTest, ShopDotIsOffWhileTheShopButtonIsHiddenAndFollowsTheShopOnceItIsShown) {
    SetLevel(3);
    MakeBadges();
    _badges.SetMergeGridShopButtonVisible(true);
    EXPECT_TRUE(Shows("TestShop"));
    EXPECT_TRUE(Shows("TestShopDot"));

    _badges.SetMergeGridShopButtonVisible(false);
    EXPECT_FALSE(Shows("TestShop"));
    EXPECT_FALSE(Shows("TestShopDot"));
    _badges.RecheckShopRedDotIndicator();
    EXPECT_FALSE(Shows("TestShopDot"));

    _badges.SetMergeGridShopButtonVisible(true);
    _badges.RecheckShopRedDotIndicator();
    EXPECT_TRUE(Shows("TestShopDot"));
}

} // namespace
} // namespace Client
