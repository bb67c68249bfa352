#include <gmock/gmock.h>

#include "client/events/calendar/event_calendar_popup.h"
#include "client/events/legacy/event_progress_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/events/story_event_actions.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

const MergeBoardId Hunt = MergeBoardId::LegacyEventCassimer;

const EventProgressDefinition& HuntLevels() {
    return *EventProgressDefinitions::TryGet(Hunt);
}

TEST(EventProgressStateTest, PointsPassALevelOnlyBeyondItsLimit) {
    const int32_t first = HuntLevels().GetProgressLimit()[0];
    int32_t all = 0;
    for (const int32_t limit : HuntLevels().GetProgressLimit()) all += limit;
    const auto levels = static_cast<int32_t>(HuntLevels().GetProgressLimit().size());
    const struct {
        int32_t Points;
        int32_t Level, Within, Max;
        size_t Collected;
    } cases[] = {
        {0, 1, 0, first, 0},
        {first, 1, first, first, 0},
        {first + 1, 2, 1, HuntLevels().GetProgressLimit()[1], 2},
        {all + 5, levels + 1, 5, 0, 5},
    };
    for (const auto& [points, level, within, max, collected] : cases) {
        const auto state = EventProgressPopupMenuState::OnGoing(Hunt, points, HuntLevels());
        EXPECT_EQ(state.CurrentEventProgressLevel, level) << points;
        EXPECT_EQ(state.CurrentEventProgress, within) << points;
        EXPECT_EQ(state.MaxEventProgress, max) << points;
        EXPECT_EQ(state.CollectedRewardItemTypes.size(), collected) << points;
        EXPECT_FALSE(state.HasEventEnded);
    }
    EXPECT_TRUE(EventProgressPopupMenuState::Ended(Hunt, 0, HuntLevels()).HasEventEnded);
    EXPECT_TRUE(EventProgressPopupMenuState::OnGoing(Hunt, all + 5, HuntLevels()).NextRewardItemTypes.empty());
}

TEST(EventProgressStateTest, RewardsTakeTheMiddleOrTheSidesOrAllThreeSlots) {
    using testing::ElementsAre;
    EXPECT_TRUE(EventProgressPopup::SlotsFor(0).empty());
    EXPECT_THAT(EventProgressPopup::SlotsFor(1), ElementsAre(1));
    EXPECT_THAT(EventProgressPopup::SlotsFor(2), ElementsAre(0, 2));
    EXPECT_THAT(EventProgressPopup::SlotsFor(3), ElementsAre(0, 1, 2));
    EXPECT_THAT(EventProgressPopup::SlotsFor(5), ElementsAre(0, 1, 2));
    EXPECT_EQ(EventProgressPopup::BackgroundIndex(MergeBoardId::Garage), -1);
}

class StoryEventPopupsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        SetLevel(7);
        // The level also brings the last hours of the jam contest.
        SeeTheStartsOfBeginningEvents();
    }

    void OpenProgress(const EventProgressPopupMenuState& state) {
        MenuController::Instance()->Open(MenuTags::eventProgressPopupMenuTag, state);
        Advance(0.8);
    }
    std::vector<QQuickItem*> FramesIn(const char* parent) const { return ChildrenOf(Find(parent)); }
    QString Text(const char* label) const { return Find<Label>(label)->Text(); }

    /// By its button on the house view.
    void OpenCalendar() {
        ASSERT_TRUE(StepUntil([&] { return IsActive(Find("EventCalendar")); }));
        Click("EventCalendar");
        Advance(0.8);
        ASSERT_TRUE(IsActive(Find("EventCalendarPopup")));
    }
    const ProgressState& Progress() const { return *Player().ProgressState; }
};

using EventCalendarButtonTest = HudTest;

TEST_F(EventCalendarButtonTest, ComesWithTheFirstHuntThatThePlayerMayPlayAndGoesOnABoard) {
    SetLevel(6);
    SeeTheStartsOfBeginningEvents();
    Advance(1.5);
    EXPECT_FALSE(IsActive(Find("EventCalendar"))) << "the garden hunt opens at level 7";
    SetLevel(7);
    ASSERT_TRUE(StepUntil([&] { return IsActive(Find("EventCalendar")); }, 2));
    Screenshot("event_calendar_button");
    EnterGarage();
    EXPECT_FALSE(IsActive(Find("EventCalendar")));
}

TEST_F(StoryEventPopupsTest, TheProgressShowsTheLevelItsPrizesAndWhatWasWon) {
    const int32_t first = HuntLevels().GetProgressLimit()[0];
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, 0, HuntLevels()));
    EXPECT_EQ(Text("EventProgressLevel"), "1");
    EXPECT_EQ(Text("EventProgressPoints"), QString("0/%1").arg(first));
    EXPECT_EQ(Find<Slider>("EventProgressBar")->Value(), 0);
    EXPECT_TRUE(IsActive(Find("EventProgressNoRewards")));
    EXPECT_FALSE(IsActive(Find("EventProgressClaim")));
    // The first level gives two of one statue and one of the next: two frames, at the sides.
    EXPECT_EQ(FramesIn("EventProgressSlot0").size(), 1U);
    EXPECT_TRUE(FramesIn("EventProgressSlot1").empty());
    EXPECT_EQ(FramesIn("EventProgressSlot2").size(), 1U);
    Screenshot("event_progress");
    MenuController::Instance()->PopMenuAndShowPrevious();
    Advance(0.8);

    // The second level names one statue twice, and shows it once with both.
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, first + 1, HuntLevels()));
    const auto& groups = Find<EventProgressPopup>("EventProgressPopup")->RewardItemTypes();
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[1].second, 2);
    EXPECT_EQ(FramesIn("EventProgressCollected").size(), 2U);
    EXPECT_FALSE(IsActive(Find("EventProgressNoRewards")));
}

TEST_F(StoryEventPopupsTest, TheCalendarStartsAHuntAndThenCountsItDown) {
    OpenCalendar();
    const std::vector<QQuickItem*> entries = ChildrenOf(Find("EventCalendarEntries"));
    // Only the garden hunt is open to players; the others wait for their pieces.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(Text("EventCalendarName"), "Garden hunt");
    EXPECT_TRUE(Text("EventCalendarDescription").startsWith("3 days"));
    EXPECT_TRUE(IsActive(Find("EventCalendarStart")));
    ScreenshotEachShape("event_calendar");

    Click("EventCalendarStart");
    Advance(0.8);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(Progress().GetCurrentEventBoardStatus(), CalendarBoardEventStatus::Started);
    EXPECT_EQ(Progress().GetCurrentStoryEventBoardId(), Hunt);

    OpenCalendar();
    EXPECT_FALSE(IsActive(Find("EventCalendarStart")));
    EXPECT_TRUE(IsActive(Find("EventCalendarTimer")));
    EXPECT_FALSE(IsActive(Find("EventCalendarLocked")));

    // Its info button shows the hunt's progress over the calendar, which comes back after.
    Click("EventCalendarInfo");
    Advance(0.8);
    EXPECT_EQ(MenuController::Instance()->OpenMenuTag(), std::string(MenuTags::eventProgressPopupMenuTag));
    EXPECT_TRUE(IsActive(Find("EventProgressTimer")));
}

TEST_F(StoryEventPopupsTest, AnEndedHuntIsClaimedFromItsProgress) {
    Execute(StartNewEventBoard(Hunt));
    Execute(AddCurrentEventProgress(HuntLevels().GetProgressLimit()[0] + 1));
    Execute(SetCurrentEventBoardToCollection());
    ShowCollectEventProgressRewardPopupMenu(*MenuController::Instance());
    Advance(0.8);
    ASSERT_TRUE(IsActive(Find("EventProgressClaim")));
    EXPECT_EQ(Text("EventProgressText"), "The hunt is over. Claim the prizes you have won.");

    Click("EventProgressClaim");
    Advance(0.8);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(Progress().GetCurrentEventBoardStatus(), CalendarBoardEventStatus::Finished);
}

TEST_F(StoryEventPopupsTest, ABoardThatIsNoHuntIsLeftOutOfTheCalendar) {
    MenuController::Instance()->Open(MenuTags::eventCalendarPopupMenuTag,
                                     EventCalendarPopupMenuState{{MergeBoardId::Garage, Hunt}});
    Advance(0.8);
    EXPECT_THAT(LogWarnings(), testing::Contains(testing::HasSubstr("no entry for the board Garage")));
    EXPECT_EQ(ChildrenOf(Find("EventCalendarEntries")).size(), 1U);
}

TEST_F(StoryEventPopupsTest, APlayerWithoutHuntsSeesAnEmptyCalendar) {
    SetLevel(3);
    // No button leads there now.
    ShowEventCalendarPopupMenu(*MenuController::Instance());
    Advance(0.8);
    EXPECT_TRUE(ChildrenOf(Find("EventCalendarEntries")).empty());
}

} // namespace
} // namespace Client
