/*
 * Checks which HUD buttons are shown on the house view, on the garage board and around the
 * decoration preview, and that they fit on the screen. FullHudTest hands additional buttons to the
 * navigation controller, so its tests call AddButtons before changing view or level.
 * HudPlacementTest brings the game to a crowded HUD, resizes the window and compares the
 * rectangles collected by ShownButtons with that of the HUD.
 */
#include "client/ui/hud/hud_buttons.h"
#include "client/ui/buttons/tweened_button.h"
#include "engine/scene/geometry.h"
#include "logic/player/progress/progress_state.h"
#include "tests/client/ui/hud/hud_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace GameLogic;

/// Gives the HUD the buttons that the game's own scene leaves out.
class FullHudTest : public HudTest {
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
            // The controller's property takes the component where there is one: a TweenedButton,
            // else a RedDotIndicator, else the plain item, as for dailyTasksButtonNew and
            // codexButton.
            QObject* part = GetComponent<TweenedButton>(extra);
            if (!part) part = GetComponent<RedDotIndicator>(extra);
            // The objectName doubles as the property name. setProperty returns false for an
            // undeclared property or an unsuitable type, so a renamed property stops AddButtons
            // here.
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

TEST_F(FullHudTest, TheFirstDecorationBringsInItsButtonAtOnceOnTheHouseView) {
    AddButtons();
    ASSERT_FALSE(Shows("decorationButton"));
    Execute(AddAllHalloweenDecorations{});
    Advance(0.6);
    EXPECT_TRUE(Shows("decorationButton"));
}

TEST_F(FullHudTest, ADecorationGainedOnABoardWaitsForTheHouseView) {
    AddButtons();
    EnterGarage();
    Execute(AddAllHalloweenDecorations{});
    // The same wait as in the test on the house view, so a hidden button is due to the open board
    // and not to too little time.
    Advance(0.6);
    EXPECT_FALSE(Shows("decorationButton"));
    LeaveGarage();
    EXPECT_TRUE(Shows("decorationButton"));
}

TEST_F(FullHudTest, DecorationPreviewClearsTheScreenAndBringsBackOnlyWhatIsUnlocked) {
    AddButtons();
    Navigation().HideNavigationElementsForDecorationPreview();
    for (const char* name : {"Garage", "TitleBar", "toDoButton", "codexButton"}) EXPECT_FALSE(Shows(name)) << name;

    Navigation().ShowHiddenNavigationElementsForDecorationPreview();
    for (const char* name : {"Garage", "TitleBar", "toDoButton"}) EXPECT_TRUE(Shows(name)) << name;
    // Not unlocked yet, so bringing back everything that the preview clears would wrongly show
    // these two.
    for (const char* name : {"decorationButton", "codexButton"}) EXPECT_FALSE(Shows(name)) << name;
}

/// A player of the special offers' levels, whose events and offers fill the right side, with the offers open.
class HudPlacementTest : public HudTest {
protected:
    // Does not call the base SetUp, which would start the game before the offers flag is set.
    void SetUp() override {
        ShowsSpecialOffersAtStart = true;
        StartGame();
        RestartWith([](PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
        SeeTheStartsOfBeginningEvents();
        Advance(1.5);
    }
};

/// The shown buttons in the HUD, and where each stands in the world.
std::vector<std::pair<QQuickItem*, Rect>> ShownButtons(QQuickItem* root) {
    std::vector<std::pair<QQuickItem*, Rect>> buttons;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // An inactive item ends the walk for its whole subtree, so a button inside a hidden panel
        // is not collected.
        if (!IsActive(item)) return;
        if (GetComponent<TweenedButton>(item) && item->width() > 0 && item->height() > 0)
            buttons.emplace_back(item, WorldRect(item));
        for (QQuickItem* child : ChildrenOf(item)) walk(child);
    };
    walk(root);
    return buttons;
}

TEST_F(HudPlacementTest, EveryButtonLiesWithinTheScreenAtEveryWindowShape) {
    // Two shapes at two sizes: 1280x720 and 1920x1080 are 16:9, 405x720 and 720x1280 are 9:16.
    for (const QSize window : {QSize(1280, 720), QSize(405, 720), QSize(720, 1280), QSize(1920, 1080)}) {
        ResizeWindow(window.width(), window.height());
        Advance(0.6);
        const Rect screen = WorldRect(Find("Hud"));
        const auto buttons = ShownButtons(Find("Hud"));
        // Without this an empty list would let the loop below pass with nothing checked.
        EXPECT_GE(buttons.size(), 4u);
        for (const auto& [button, rect] : buttons) {
            const std::string at = button->objectName().toStdString() + " at " + std::to_string(window.width()) + "x" +
                                   std::to_string(window.height());
            EXPECT_GE(rect.X, screen.X) << at;
            EXPECT_GE(rect.Y, screen.Y) << at;
            EXPECT_LE(rect.X + rect.Width, screen.X + screen.Width) << at;
            EXPECT_LE(rect.Y + rect.Height, screen.Y + screen.Height) << at;
        }
    }
}

} // namespace
} // namespace Client
