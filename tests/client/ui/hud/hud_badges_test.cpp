/*
 * Checks how HudBadges writes event texts and switches the shop's dot, and how the to-do counter
 * of the running game follows the board. The first two tests create separate buttons and labels
 * with MakeBadges and call _badges directly; the third leaves _badges alone and reads the HUD that
 * the game itself keeps up to date. Player state is set up through RestartWith or executed actions
 * before the badges are read.
 */
#include "client/ui/hud/hud_badges.h"

#include "logic/actions/debug/board_debug_actions.h"
#include "logic/actions/events/garage_cleanup_actions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Badges of their own, with the texts and the shop button that the game's scene leaves out.
class HudBadgesTest : public HudTest {
protected:
    // Fills Refs that _badges was given, so it must run before a test uses _badges. _todoDot,
    // _counter, _settingsDot and _dailyTasks are not set here and stay empty. The labels start as
    // "untouched" so that a text that was never written differs from one that was cleared.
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
    // Stands last because members are initialised in the order of declaration and this initialiser
    // names those above it. The Refs are still empty at that time.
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
            // Until the board is generated the event yields no texts, so starting it is not enough
            // for these cases.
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
            // The exact text depends on the clock, so the check is whether there is one: a running
            // event has time left, and one waiting for its reward has an empty text.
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
    // A recheck while the button is hidden must not light the dot, although the shop has a reason
    // for it at this level.
    _badges.RecheckShopRedDotIndicator();
    EXPECT_FALSE(Shows("TestShopDot"));

    _badges.SetMergeGridShopButtonVisible(true);
    _badges.RecheckShopRedDotIndicator();
    EXPECT_TRUE(Shows("TestShopDot"));
}

// The boards are looked through only once something has moved; an action must still show in the counter at once,
// whoever executed it.
TEST_F(HudBadgesTest, ToDoCounterFollowsAnItemForTheCleanUpCardInTheFrameAfterItCameAndWent) {
    const GarageCleanupEventId springClean = GarageCleanupEventId::FromString("SpringClean");
    constexpr Coordinate Corner{0, 0};
    SetLevel(3);
    SeeTheStartsOfBeginningEvents();
    Advance(2.5);
    ASSERT_EQ(Execute(StartGarageCleanupLevelAction(springClean)), Vantor::VantActionResult::Success);
    ASSERT_EQ(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, Corner)), Vantor::VantActionResult::Success);
    Step();
    // Sets the baseline: nothing on the board fits the card yet, so the tool added next accounts
    // for the whole difference in the counter.
    ASSERT_FALSE(GarageCleanupEventModel::CanFillAnySlot(Player()));
    const auto* count = GetComponentInChildren<RedDotNumberIndicator>(Find("ToDo"), Search::All);
    const Label& counter = *GetComponentInChildren<Label>(count, Search::All);
    const QString before = counter.Text();

    // A tool that the card's middle row asks for.
    ASSERT_EQ(Execute(AddItemToBoardDebug(MergeBoardId::Garage, Corner, ItemType::Tools_01, ItemVisibility::Visible,
                                          /*inBubble=*/false)),
              Vantor::VantActionResult::Success);
    Step();
    ASSERT_TRUE(GarageCleanupEventModel::CanFillAnySlot(Player()));
    // toInt gives 0 for text that is not a number, so a counter that starts out blank counts as 0
    // and must then read "1".
    EXPECT_EQ(counter.Text().toInt(), before.toInt() + 1);

    ASSERT_EQ(Execute(RemoveItemFromBoardDebug(MergeBoardId::Garage, Corner)), Vantor::VantActionResult::Success);
    Step();
    EXPECT_EQ(counter.Text().toInt(), before.toInt());
}

} // namespace
} // namespace Client
