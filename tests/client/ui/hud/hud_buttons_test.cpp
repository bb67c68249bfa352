#include "client/ui/hud/hud_buttons.h"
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
    for (const char* name : {"decorationButton", "codexButton"}) EXPECT_FALSE(Shows(name)) << name;
}

} // namespace
} // namespace Client
