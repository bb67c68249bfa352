/*
 * Checks the calendar of hunts and the progress popup, from the numbers behind them to what a tap
 * does on screen. The first tests turn points into levels and prizes without any scene; the
 * fixture's tests drive the running client with clicks and stepped time, then read named scene
 * items and the player's progress. Starting a hunt in the calendar changes that progress, which in
 * turn decides what the calendar entries and the house view's hunt button show. A running hunt
 * blocks the others until it has been moved to collection and claimed.
 */
#include <gmock/gmock.h>

#include "client/board/controller/board_geometry.h"
#include "client/events/calendar/event_calendar_popup.h"
#include "client/events/event_popups.h"
#include "client/events/story_event/event_progress_popup.h"
#include "client/ui/texts/loc_man.h"
#include "logic/actions/debug/event_debug_actions.h"
#include "logic/actions/events/story_event_actions.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

// The hunt that the calendar lists as "Garden hunt", open from level 7.
const MergeBoardId Hunt = MergeBoardId::LegacyEventCassimer;

// The result is dereferenced at once, so a definition for this board has to exist. Tests take the
// limits from here instead of writing them down, but the expected kinds of prizes are fixed
// numbers that depend on the same definition.
const EventProgressDefinition& HuntLevels() {
    return *EventProgressDefinitions::TryGet(Hunt);
}

TEST(EventProgressStateTest, PointsPassALevelOnlyBeyondItsLimit) {
    const int32_t first = HuntLevels().GetProgressLimit()[0];
    int32_t all = 0;
    // Limits are counted per level and are not running totals, so their sum is what it takes to
    // fill every level.
    for (const int32_t limit : HuntLevels().GetProgressLimit()) all += limit;
    // The cast is needed for the braces below: a size_t there would be a narrowing conversion to
    // int32_t, which does not compile.
    const auto levels = static_cast<int32_t>(HuntLevels().GetProgressLimit().size());
    const struct {
        int32_t Points;
        int32_t Level, Within, Max;
        // Counts kinds, not pieces: the first level gives three statues of two kinds, so passing
        // it yields 2.
        size_t Collected;
    } cases[] = {
        {0, 1, 0, first, 0},
        {first, 1, first, first, 0},
        {first + 1, 2, 1, HuntLevels().GetProgressLimit()[1], 2},
        {all + 5, levels + 1, 5, 0, 5},
    };
    // With limits of 10 and 20, say, 10 points are still level 1 at 10/10, and 11 points are level
    // 2 at 1/20. Beyond the last level the number goes one past the count of levels, the rest of
    // the points is kept and the maximum is 0.
    for (const auto& [points, level, within, max, collected] : cases) {
        const auto state = EventProgressPopupMenuState::OnGoing(Hunt, points, HuntLevels());
        EXPECT_EQ(state.CurrentEventProgressLevel, level) << points;
        EXPECT_EQ(state.CurrentEventProgress, within) << points;
        EXPECT_EQ(state.MaxEventProgress, max) << points;
        EXPECT_EQ(state.CollectedRewardItemTypes.size(), collected) << points;
        EXPECT_FALSE(state.HasEventEnded);
    }
    // Zero points are ended here and ongoing in the table above, so the flag follows from the
    // factory that is called and not from the points.
    EXPECT_TRUE(EventProgressPopupMenuState::Ended(Hunt, 0, HuntLevels()).HasEventEnded);
    EXPECT_TRUE(EventProgressPopupMenuState::OnGoing(Hunt, all + 5, HuntLevels()).NextRewardItemTypes.empty());
}

// The indexes run from the left: 0 and 2 are the sides, 1 is the middle.
TEST(EventProgressStateTest, RewardsTakeTheMiddleOrTheSidesOrAllThreeSlots) {
    using testing::ElementsAre;
    EXPECT_TRUE(EventProgressPopup::SlotsFor(0).empty());
    EXPECT_THAT(EventProgressPopup::SlotsFor(1), ElementsAre(1));
    EXPECT_THAT(EventProgressPopup::SlotsFor(2), ElementsAre(0, 2));
    EXPECT_THAT(EventProgressPopup::SlotsFor(3), ElementsAre(0, 1, 2));
    // Three is the ceiling, so the result can be shorter than the number passed in.
    EXPECT_THAT(EventProgressPopup::SlotsFor(5), ElementsAre(0, 1, 2));
    // A board without a background of its own gives -1, which must not be used as an index.
    EXPECT_EQ(EventProgressPopup::BackgroundIndex(MergeBoardId::Garage), -1);
}

class StoryEventPopupsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Level 7 opens the garden hunt alone; the beach hunt follows at 8 and the city hunt at 9.
        SetLevel(7);
        // The level also brings the last hours of the jam contest.
        SeeTheStartsOfBeginningEvents();
    }

    // Shows a state made by hand, so no hunt has to be started and the player's own progress plays
    // no part. The pause lets the popup finish opening before a test reads or clicks it.
    void OpenProgress(const EventProgressPopupMenuState& state) {
        MenuController::Instance()->Open(MenuTags::eventProgressPopupMenuTag, state);
        Advance(0.8);
    }
    // Prizes are counted as the children of a named item, so these items may hold nothing but
    // frames.
    std::vector<QQuickItem*> FramesIn(const char* parent) const { return ChildrenOf(Find(parent)); }
    QString Text(const char* label) const { return Find<Label>(label)->Text(); }

    /// By its button on the house view.
    void OpenCalendar() {
        // A failed assertion leaves just this helper, and the calling test runs on; its later
        // failures may then stem from this one.
        ASSERT_TRUE(StepUntil([&] { return IsActive(Find("EventCalendar")); }));
        Click("EventCalendar");
        Advance(0.8);
        ASSERT_TRUE(IsActive(Find("EventCalendarPopup")));
    }
    const ProgressState& Progress() const { return *Player().ProgressState; }
};

using EventCalendarButtonTest = HudTest;

// Runs on the plain HUD fixture, because it has to begin below the level that the other fixture
// sets.
TEST_F(EventCalendarButtonTest, ComesWithTheFirstHuntThatThePlayerMayPlayAndGoesOnABoard) {
    SetLevel(6);
    SeeTheStartsOfBeginningEvents();
    // Gives the button time to appear; checked at once, its absence would prove nothing.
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
    // Closed first, so that the second state fills a popup that has been hidden. Opening it over
    // itself is a test of its own.
    MenuController::Instance()->PopMenuAndShowPrevious();
    Advance(0.8);

    // The second level names one statue twice, and shows it once with both.
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, first + 1, HuntLevels()));
    const auto& groups = Find<EventProgressPopup>("EventProgressPopup")->RewardItemTypes();
    ASSERT_EQ(groups.size(), 2U);
    // The pair's second part is the count. At one point into level 2 these groups are the prizes
    // still to be won, while the two collected frames below come from level 1.
    EXPECT_EQ(groups[1].second, 2);
    EXPECT_EQ(FramesIn("EventProgressCollected").size(), 2U);
    EXPECT_FALSE(IsActive(Find("EventProgressNoRewards")));
}

// Opened again while it shows, the popup fills itself anew before its hiding has cleared it.
TEST_F(StoryEventPopupsTest, TheProgressOpenedAgainOverItselfShowsEachPrizeOnce) {
    const int32_t first = HuntLevels().GetProgressLimit()[0];
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, first + 1, HuntLevels()));
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, first + 1, HuntLevels()));
    // Frames left over from the first filling would double the counts to 2, 2 and 4.
    EXPECT_EQ(FramesIn("EventProgressSlot0").size(), 1U);
    EXPECT_EQ(FramesIn("EventProgressSlot2").size(), 1U);
    EXPECT_EQ(FramesIn("EventProgressCollected").size(), 2U);
}

TEST_F(StoryEventPopupsTest, PastTheLastLevelEveryKindOfPrizeIsWonInOneRow) {
    int32_t all = 0;
    for (const int32_t limit : HuntLevels().GetProgressLimit()) all += limit;
    OpenProgress(EventProgressPopupMenuState::OnGoing(Hunt, all + 35, HuntLevels()));
    EXPECT_EQ(Text("EventProgressLevel"), QString::number(HuntLevels().GetProgressLimit().size() + 1));
    // The points beyond the last limit, with nothing to count them against.
    EXPECT_EQ(Text("EventProgressPoints"), "35");
    // With a maximum of 0 there is no share to show, and the bar is expected full.
    EXPECT_EQ(Find<Slider>("EventProgressBar")->Value(), 1);
    EXPECT_TRUE(IsActive(Find("EventProgressAllCollected")));
    // Five kinds of statue, more than the popup is wide: they stay in their row, which scrolls.
    const std::vector<QQuickItem*> won = FramesIn("EventProgressCollected");
    ASSERT_EQ(won.size(), 5U);
    const Rect row = WorldRect(Find("EventProgressCollectedScroll"));
    for (QQuickItem* frame : won) {
        // Compares heights alone, since frames may lie beyond the row's sides until it is
        // scrolled. Half a unit allows for rounding.
        EXPECT_GE(WorldRect(frame).Y, row.Y - 0.5f);
        EXPECT_LE(WorldRect(frame).Y + WorldRect(frame).Height, row.Y + row.Height + 0.5f);
    }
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
    // Starting closes the calendar by itself, so the test has to open it again to see the changed
    // entry.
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

TEST_F(StoryEventPopupsTest, WhileAHuntRunsTheOthersWaitLocked) {
    SetLevel(8);
    OpenCalendar();
    std::vector<QQuickItem*> entries = ChildrenOf(Find("EventCalendarEntries"));
    ASSERT_EQ(entries.size(), 2U);
    for (QQuickItem* entry : entries) {
        // Every entry holds items of the same names, so the search has to stay within one entry; a
        // search of the whole scene could not tell them apart.
        EXPECT_TRUE(IsActive(FindChild(entry, "EventCalendarStart")));
        EXPECT_FALSE(IsActive(FindChild(entry, "EventCalendarLocked")));
    }
    Click(FindChild(entries.front(), "EventCalendarStart"));
    ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
    Advance(0.8);

    OpenCalendar();
    // Fetched anew, as pointers from the first showing may belong to entries that are gone.
    entries = ChildrenOf(Find("EventCalendarEntries"));
    ASSERT_EQ(entries.size(), 2U);
    // The garden hunt counts down; the beach hunt says that another runs, and cannot be started.
    EXPECT_TRUE(IsActive(FindChild(entries[0], "EventCalendarTimer")));
    EXPECT_FALSE(IsActive(FindChild(entries[0], "EventCalendarLocked")));
    EXPECT_TRUE(IsActive(FindChild(entries[1], "EventCalendarLocked")));
    EXPECT_FALSE(IsActive(FindChild(entries[1], "EventCalendarStart")));
    EXPECT_FALSE(IsActive(FindChild(entries[1], "EventCalendarTimer")));
    // The locked look excludes the other three: start, timer and completed.
    EXPECT_FALSE(IsActive(FindChild(entries[1], "EventCalendarCompleted")));
    // Compared through its text key, so a new wording does not break the test.
    EXPECT_EQ(RequireComponent<Label>(FindChild(entries[1], "EventCalendarDescription"))->Text().toStdString(),
              LocMan::Get("Event_AnotherOngoing"));
    ScreenshotEachShape("event_calendar_locked");
}

/// The later hunts open at higher levels; each is started from its entry and entered by the house view's hunt button.
TEST_F(StoryEventPopupsTest, TheBeachAndCityHuntsOpenAtTheirLevelsAndAreEnteredFromTheHouse) {
    const struct {
        int32_t Level;
        MergeBoardId Board;
        // In the calendar's order, with the newly opened hunt last; that is why the back entry is
        // the one started below.
        std::vector<QString> Listed;
        /// Stands in the middle of the board, at once visible; a tap names it on the item bar.
        Coordinate Middle;
        QString MiddleName;
    } hunts[] = {
        {8, MergeBoardId::LegacyEventQuessaVintha, {"Garden hunt", "Beach hunt"}, {3, 4}, "Deck chair"},
        {9, MergeBoardId::LegacyEventOrrith, {"Garden hunt", "Beach hunt", "City hunt"}, {3, 4}, "Office tower"},
    };
    // The rounds share one game and build on each other: a hunt has to be claimed at the end of
    // its round, or the next could not be started.
    for (const auto& hunt : hunts) {
        SCOPED_TRACE(hunt.Board.ToString());
        SetLevel(hunt.Level);
        OpenCalendar();
        const std::vector<QQuickItem*> entries = ChildrenOf(Find("EventCalendarEntries"));
        // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
        ASSERT_EQ(entries.size(), hunt.Listed.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(RequireComponent<Label>(FindChild(entries[i], "EventCalendarName"))->Text(), hunt.Listed[i]);
        }
        Click(FindChild(entries.back(), "EventCalendarStart"));
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        ASSERT_EQ(Progress().GetCurrentStoryEventBoardId(), hunt.Board);

        // Waits for the timer's text as well, so the tap does not reach a button that is not yet
        // filled.
        ASSERT_TRUE(StepUntil([&] { return Shows("StoryEventBoard") && !Text("StoryEventBoardTimerText").isEmpty(); }));
        Advance(0.8);
        Click("StoryEventBoard");
        ASSERT_TRUE(StepUntil([] { return BoardStatus() == MenuStatus::Visible; }));
        Advance(1.2);
        EXPECT_EQ(EngineBoardController::Instance()->CurrentBoard()->GetBoardIdentifier(), hunt.Board);
        // The cell is turned into a screen point by the board's own geometry, so the tap does not
        // depend on the layout.
        Click(EngineBoardController::Instance()->ScreenGeometry().CenterOf(hunt.Middle));
        Advance(0.5);
        // Leaves room for whatever the title adds after the name.
        EXPECT_TRUE(Text("ItemTitle").startsWith(hunt.MiddleName)) << Text("ItemTitle").toStdString();
        Screenshot(QString("hunt_board_%1").arg(hunt.Level));
        // Searches the gathered warnings, so a picture missing for another item is noticed too,
        // though a single one is tapped.
        EXPECT_THAT(LogWarnings(), testing::Not(testing::Contains(testing::HasSubstr("has no picture"))));
        LeaveGarage();
        EXPECT_TRUE(Shows("StoryEventBoard"));

        // Claimed at once, the hunt leaves the house view, and the next may start.
        ASSERT_EQ(Execute(SetCurrentEventBoardToCollection()), Vantor::VantActionResult::Success);
        // With the hunt moved to collection, the same button opens the popup with the claim
        // instead of the board.
        Click("StoryEventBoard");
        ASSERT_TRUE(StepUntil([&] { return IsActive(Find("EventProgressClaim")); }));
        Advance(0.5);
        Click("EventProgressClaim");
        ASSERT_TRUE(StepUntil([] { return !MenuController::Instance()->HasMenuOpen(); }));
        Advance(0.8);
        EXPECT_FALSE(Shows("StoryEventBoard"));
    }
}

TEST_F(StoryEventPopupsTest, AnEndedHuntIsClaimedFromItsProgress) {
    Execute(StartNewEventBoard(Hunt));
    // One point beyond the limit is needed: exactly the limit would still be level 1, with nothing
    // won to claim. The hunt must already be started, as the points go to the current one.
    Execute(AddCurrentEventProgress(HuntLevels().GetProgressLimit()[0] + 1));
    Execute(SetCurrentEventBoardToCollection());
    // Takes no state, unlike the fixture's helper, so what it shows has to come from the actions
    // executed above.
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
    // Two boards go in and one entry comes out: the garage is skipped with a warning, and the hunt
    // listed after it still gets its entry.
    MenuController::Instance()->Open(MenuTags::eventCalendarPopupMenuTag,
                                     EventCalendarPopupMenuState{{MergeBoardId::Garage, Hunt}});
    Advance(0.8);
    EXPECT_THAT(LogWarnings(), testing::Contains(testing::HasSubstr("no entry for the board Garage")));
    EXPECT_EQ(ChildrenOf(Find("EventCalendarEntries")).size(), 1U);
}

TEST_F(StoryEventPopupsTest, APlayerWithoutHuntsSeesAnEmptyCalendar) {
    // Lowers the level that the fixture has set, which takes the garden hunt away again.
    SetLevel(3);
    // No button leads there now.
    ShowEventCalendarPopupMenu(*MenuController::Instance());
    Advance(0.8);
    EXPECT_TRUE(ChildrenOf(Find("EventCalendarEntries")).empty());
}

} // namespace
} // namespace Client
