#include "client/board/controller/engine_board_controller.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/hud/player_level_popup.h"
#include "client/ui/popups/menu_tags.h"
#include "logic/actions/progress/level_up_action.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

class NavigationTest : public HudTest {
protected:
    static NavigationController& Navigation() { return *NavigationController::Instance(); }
    static MenuStatus BoardStatus() { return EngineBoardController::Instance()->VisualStatus(); }

    void Go(const char* button, MenuStatus to) {
        Click(button);
        ASSERT_TRUE(StepUntil([&] { return BoardStatus() == to; }));
        Advance(1.2);
    }
    void EnterGarage() { Go("Garage", MenuStatus::Visible); }
    void LeaveGarage() { Go("Back", MenuStatus::Hidden); }

    /// Puts two items into the pocket, and unlocks the inventory and the shop.
    void ReachLevelTwo() {
        Give(Currencies::Experience, 10);
        ASSERT_EQ(Execute(TryToDoPlayerLevelUp{}), VantActionResult::Success);
    }
};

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

    EnterGarage();
    PressBackKey();
    EXPECT_TRUE(StepUntil([&] { return Shows("Garage"); }));
}

TEST_F(NavigationTest, ButtonsWaitForPopupsAndTransitions) {
    ShowPlayerLevelPopupMenu(*MenuController::Instance());
    Advance(0.6);
    Navigation().TransitionToGarage();
    EXPECT_EQ(BoardStatus(), MenuStatus::Hidden);

    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::FromString("Nowhere"), false);
    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());

    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::Garage, false);
    EXPECT_FALSE(MenuController::Instance()->HasMenuOpen());
    Navigation().TransitionFromMergeGrid();
    Advance(1.5);
    EXPECT_EQ(BoardStatus(), MenuStatus::Visible);

    ShowPlayerLevelPopupMenu(*MenuController::Instance());
    Navigation().TransitionFromMergeGrid();
    Navigation().TransitionToMergeBoard(Player(), MergeBoardId::Garage, false);
    EXPECT_TRUE(MenuController::Instance()->HasMenuOpen());
    EXPECT_EQ(BoardStatus(), MenuStatus::Visible);

    Navigation().TransitionToBoard("garage");
    EXPECT_TRUE(TakeError("Unknown board to transition to [board=garage]"));
}

TEST_F(NavigationTest, PocketAppearsWithItsFirstItemAndEmptiesOntoTheBoard) {
    EnterGarage();
    ReachLevelTwo();
    Advance(0.4);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::InTransition);
    EXPECT_THAT(LocalScale(Find("Pocket")), IsNear(0, 0));
    Advance(0.8);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Visible);

    LeaveGarage();
    EXPECT_FALSE(Shows("Pocket"));
    EnterGarage();
    ScreenshotEachShape("garage_hud");

    for (const ItemType item : Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage)) {
        const int32_t before = Player().GarageMergeBoard->CountVisibleItemsOfType(item, false);
        ASSERT_EQ(ChildrenOf(Find("PocketItem")).size(), 1u);
        QQuickItem* view = ChildrenOf(Find("PocketItem")).front();
        SetLocalScale(view, 0.4f);
        Step();
        EXPECT_THAT(LocalScale(view), IsNear(1, 1));
        Click("Pocket");
        Advance(0.7);
        EXPECT_EQ(Player().GarageMergeBoard->CountVisibleItemsOfType(item, false), before + 1);
    }
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Hidden);
    EXPECT_FALSE(Shows("Pocket"));
}

TEST_F(NavigationTest, PocketThatIsWantedAgainWhileItShrinksComesBack) {
    ReachLevelTwo();
    EnterGarage();
    Navigation().SetPocketButtonVisibility(false);
    Advance(0.3);
    Navigation().SetPocketButtonVisibility(true);
    Advance(0.6);
    EXPECT_EQ(Navigation().PocketButtonStatus(), MenuStatus::Visible);
    EXPECT_TRUE(Shows("Pocket"));
    EXPECT_THAT(LocalScale(Find("Pocket")), IsNear(1, 1));
}

TEST_F(NavigationTest, DropAreaLiesAroundTheInventoryButtonOnceThatHasBeenShown) {
    const auto isNear = [&](float widths, float heights) {
        QQuickItem* button = Find("Inventory");
        return Navigation().IsNearInventoryButton(WorldPosition(button) + SizeOf(button) * Vector2(widths, heights));
    };
    EXPECT_FALSE(isNear(0, 0));

    ReachLevelTwo();
    EnterGarage();
    ResizeWindow(432, 960);
    Step();
    EXPECT_TRUE(isNear(0.59f, -0.59f));
    EXPECT_FALSE(isNear(0.61f, 0));
    EXPECT_FALSE(isNear(0, 0.61f));
}

TEST_F(NavigationTest, InventoryButtonAndEnergyCounterOpenTheirPopups) {
    ReachLevelTwo();
    EnterGarage();
    for (const auto& [button, tag] : {std::pair("Inventory", MenuTags::inventoryPopupMenuTag),
                                      std::pair("Energy", MenuTags::buyMoreEnergyMenuTag)}) {
        Click(button);
        Advance(0.6);
        EXPECT_EQ(MenuController::Instance()->OpenMenuTag(), tag);
        PressBackKey();
        Advance(0.6);
    }
}

TEST_F(NavigationTest, StoryEventWhoseTimeHasRunOutGoesOnToItsRewards) {
    RestartWith([](PlayerModel& player) {
        player.ProgressState->StartNewEventBoard(MergeBoardId::LegacyEventCassimer, player.CurrentTime());
        player.ProgressState->EventBoardIsGenerated();
    });
    Advance(0.6);
    Navigation().TransitionToBoard("Event");
    EXPECT_EQ(Player().ProgressState->GetCurrentEventBoardStatus(), CalendarBoardEventStatus::CollectReward);
    EXPECT_EQ(BoardStatus(), MenuStatus::Hidden);
}

/// Gives the HUD the buttons that the game's own scene leaves out.
class FullHudTest : public NavigationTest {
protected:
    void AddButtons() {
        QQuickItem* extras = Make(R"(Item {
            RoundButton { objectName: "toDoButton"; visible: false }
            RoundButton { objectName: "mergeGridShopButton"; visible: false }
            RoundButton { objectName: "decorationButton"; visible: false }
            RedDot { objectName: "shopRedDotIndicator" }
            Item { objectName: "dailyTasksButtonNew" }
            Item { objectName: "codexButton" }
        })");
        for (QQuickItem* extra : ChildrenOf(extras)) {
            QObject* part = GetComponent<TweenedButton>(extra);
            if (!part) part = GetComponent<RedDotIndicator>(extra);
            ASSERT_TRUE(
                Navigation().setProperty(qPrintable(extra->objectName()), QVariant::fromValue(part ? part : extra)));
        }
    }
};

TEST_F(FullHudTest, EachViewShowsTheButtonsThatThePlayerHasUnlocked) {
    AddButtons();
    EnterGarage();
    EXPECT_FALSE(Shows("mergeGridShopButton"));
    EXPECT_FALSE(Shows("codexButton"));
    EXPECT_TRUE(Shows("toDoButton"));
    LeaveGarage();
    EXPECT_FALSE(Shows("dailyTasksButtonNew"));
    EXPECT_FALSE(Shows("decorationButton"));

    SetLevel(3);
    Execute(AddAllHalloweenDecorations{});
    EnterGarage();
    EXPECT_TRUE(Shows("mergeGridShopButton"));
    EXPECT_TRUE(Shows("shopRedDotIndicator"));
    LeaveGarage();
    EXPECT_FALSE(Shows("shopRedDotIndicator"));
    EXPECT_TRUE(Shows("dailyTasksButtonNew"));
    EXPECT_TRUE(Shows("decorationButton"));
}

TEST_F(FullHudTest, DecorationPreviewClearsTheScreenAndBringsBackOnlyWhatIsUnlocked) {
    AddButtons();
    Navigation().HideNavigationElementsForDecorationPreview();
    for (const char* name : {"Garage", "TitleBar", "toDoButton", "codexButton"}) EXPECT_FALSE(Shows(name)) << name;

    Navigation().ShowHiddenNavigationElementsForDecorationPreview();
    for (const char* name : {"Garage", "TitleBar", "toDoButton"}) EXPECT_TRUE(Shows(name)) << name;
    for (const char* name : {"decorationButton", "codexButton"}) EXPECT_FALSE(Shows(name)) << name;
}

} // namespace
} // namespace Client
