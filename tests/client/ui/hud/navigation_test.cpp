/*
 * Moves the game between the estate, its plan, the garage's board and the popups, by clicks, by
 * the back key and by direct calls to the navigation controller, and checks which view is left
 * standing. Transitions and popups take time, so the tests advance the clock before they look at
 * the result. Where they look straight after a call, they check what it refuses or does at once.
 */
#include "client/board/controller/engine_board_controller.h"
#include "client/board/popups/board_popups.h"
#include "client/map/map_overlay_toggle.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/hud/player_level_popup.h"
#include "client/ui/popups/generic_popup.h"
#include "engine/graphics/picture.h"
#include "engine/scene/geometry.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/board/merge_board.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

using NavigationTest = HudTest;

TEST_F(NavigationTest, GoesIntoTheGarageAndBackByButtonAndByKey) {
    EXPECT_FALSE(Shows("Back"));
    EnterGarage();
    EXPECT_EQ(Player().ActiveMergeBoardId, MergeBoardId::Garage);
    EXPECT_FALSE(Shows("Garage"));
    EXPECT_FALSE(Shows("Inventory"));
    EXPECT_FALSE(Shows("Pocket"));

    LeaveGarage();
    EXPECT_NE(Player().ActiveMergeBoardId, MergeBoardId::Garage);
    EXPECT_FALSE(Shows("Back"));

    // The second visit is left by the key. The estate's button comes back only when the way out
    // has gone far enough, so it is awaited.
    EnterGarage();
    PressBackKey();
    EXPECT_TRUE(StepUntil([&] { return Shows("Garage"); }));
}

// A desktop's escape key steps out of one view of the estate at a time, as that view's own button does, and asks before
// it leaves the game only from the plain estate.
TEST_F(NavigationTest, EachEscapeLeavesOneViewOfTheEstateAndOnlyThePlainEstateAsksBeforeLeavingTheGame) {
    RestartWith([](PlayerModel& player) {
        player.ProgressState->AddNewDecoration(DecorationId::FromString("StrawberryCart"));
    });
    Advance(0.6);
    const MapOverlayToggle& plan = *FindInScene<MapOverlayToggle>(Search::All);
    // Looks from the top view down, so the first match is the view that the next escape should
    // leave. The plan comes last because its state stays above zero beneath a board or a menu. A
    // popup with another title, or another menu, is returned by its title or tag, so that a
    // failure names it.
    const auto where = [&]() -> std::string {
        const MenuController& menus = *MenuController::Instance();
        if (const auto* asking = dynamic_cast<const GenericPopup*>(menus.GetCurrentMenu())) {
            return asking->MenuState().TitleText == "Leave Vellmoor?" ? "asks" : asking->MenuState().TitleText;
        }
        if (menus.HasMenuOpen()) return *menus.OpenMenuTag();
        if (BoardStatus() != MenuStatus::Hidden) return "board";
        return plan.MapState() > 0 ? "plan" : "estate";
    };
    const auto press = [&](const char* button) {
        Click(button);
        Advance(1.5);
    };

    // Taps open the views one over the other, and each entry of the last list is what stands after
    // one more escape. Decorating over the plan takes three: the first uncovers the plan, the
    // second the estate, and the third asks. The plan takes a single escape whether it was pressed
    // once or twice.
    const struct {
        const char* Name;
        std::vector<const char*> Taps;
        std::vector<std::string> AfterEachEscape;
    } cases[] = {
        {"the plain estate", {}, {"asks"}},
        {"the plan half seen", {"EstatePlanButton"}, {"estate", "asks"}},
        {"the plan whole", {"EstatePlanButton", "EstatePlanButton"}, {"estate", "asks"}},
        {"decorating", {"Decoration"}, {"estate", "asks"}},
        {"decorating over the plan", {"EstatePlanButton", "Decoration"}, {"plan", "estate", "asks"}},
        {"a board over the plan", {"EstatePlanButton", "Garage"}, {"plan", "estate", "asks"}},
    };
    for (const auto& [name, taps, afterEachEscape] : cases) {
        SCOPED_TRACE(name);
        for (const char* button : taps) press(button);
        for (const std::string& expected : afterEachEscape) {
            PressBackKey();
            Advance(1.5);
            ASSERT_EQ(where(), expected);
        }
        // Left by the escape key, the plan has faded as its button's third press fades it, and its button can show it
        // again.
        EXPECT_NEAR(Find<Picture>("EstatePlan")->Alpha(), 0, 0.01);
        EXPECT_TRUE(Shows("EstatePlanButton"));
        // The case ends with the question open. One more escape takes it away without leaving the
        // game, so that the next case starts from the plain estate.
        PressBackKey();
        Advance(0.6);
        ASSERT_EQ(where(), "estate");
    }
    EXPECT_FALSE(App().IsQuitting());
    press("EstatePlanButton");
    // One press gives the first state again, so leaving by escape has put the plan's cycle back to
    // its start.
    EXPECT_EQ(plan.MapState(), 1);
}

TEST_F(NavigationTest, TheBoardsButtonsKeepTheHouseViewsMarginFromTheBottomAndLeaveTheBoardAndItsBarFree) {
    ReachLevelTwo();
    // The first window is narrow and tall like a phone's, the second wider than it is high.
    for (const QSize window : {QSize(470, 830), QSize(1280, 900)}) {
        ResizeWindow(window.width(), window.height());
        Advance(0.6);
        // World coordinates count from the screen's bottom left.
        const float margin = WorldRect(Find("Garage")).Y;
        EXPECT_GT(margin, 0);
        EnterGarage();
        const Rect bar = WorldRect(Find("ItemBar"));
        const Rect board = WorldRect(Find("BoardItems"));
        EXPECT_FALSE(bar.Overlaps(board));
        for (const char* name : {"Back", "Inventory", "Shop", "ToDo", "Pocket"}) {
            ASSERT_TRUE(Shows(name)) << name;
            const Rect button = WorldRect(Find(name));
            EXPECT_NEAR(button.Y, margin, 1) << name << " at " << window.width() << "x" << window.height();
            EXPECT_FALSE(button.Overlaps(bar)) << name;
            EXPECT_FALSE(button.Overlaps(board)) << name;
        }
        // On a screen wider than a phone's the row is narrower than the screen.
        EXPECT_FALSE(WorldRect(Find("ToDo")).Overlaps(WorldRect(Find("Inventory"))));
        LeaveGarage();
    }
}

TEST_F(NavigationTest, ButtonsWaitForPopupsAndTransitions) {
    ShowPlayerLevelPopupMenu(*MenuController::Instance());
    Advance(0.6);
    // With a popup open, this call is ignored and the board stays hidden.
    Navigation().TransitionToGarage();
    EXPECT_EQ(BoardStatus(), MenuStatus::Hidden);

    // A board that does not exist must be refused before anything is changed, so the popup is
    // still open afterwards.
    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::FromString("Nowhere"), false);
    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());

    // Unlike TransitionToGarage, this call closes the popup itself and goes on to the board.
    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::Garage, false);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    // Comes while the way in is still running and is ignored. Were it obeyed or kept for later,
    // the board would not be visible after 1.5 seconds.
    Navigation().TransitionFromMergeGrid();
    Advance(1.5);
    EXPECT_EQ(BoardStatus(), MenuStatus::Visible);

    // Now a popup lies over the open board. Neither leaving the board nor going to the one already
    // open may do anything: the popup, which the same call closed above, stays this time.
    ShowPlayerLevelPopupMenu(*MenuController::Instance());
    Navigation().TransitionFromMergeGrid();
    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::Garage, false);
    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(BoardStatus(), MenuStatus::Visible);

    Navigation().TransitionToBoard("garage");
    EXPECT_TRUE(TakeError("Unknown board to transition to [board=garage]"));
}

TEST_F(NavigationTest, InventoryButtonAndEnergyCounterOpenTheirPopups) {
    ReachLevelTwo();
    EnterGarage();
    for (const auto& [button, tag] : {std::pair("Inventory", MenuTags::inventoryPopupMenuTag),
                                      std::pair("Energy", MenuTags::buyMoreEnergyMenuTag)}) {
        Click(button);
        Advance(0.6);
        EXPECT_EQ(MenuController::Instance()->OpenMenuTag(), tag);
        // The popup has to be closed before the next round, whose button lies on the board beneath
        // it.
        PressBackKey();
        Advance(0.6);
    }
}

TEST_F(NavigationTest, StoryEventWhoseTimeHasRunOutGoesOnToItsRewards) {
    RestartWith([](PlayerModel& player) {
        // Started with the present time as its limit, the event has run out by the time it is
        // visited.
        player.ProgressState->StartNewEventBoard(MergeBoardId::LegacyEventCassimer, player.CurrentTime());
        player.ProgressState->EventBoardIsGenerated();
    });
    Advance(0.6);
    // The visit moves the event on to collecting its rewards and does not open its board.
    Navigation().TransitionToBoard("Event");
    EXPECT_EQ(Player().ProgressState->GetCurrentEventBoardStatus(), CalendarBoardEventStatus::CollectReward);
    EXPECT_EQ(BoardStatus(), MenuStatus::Hidden);
}

} // namespace
} // namespace Client
