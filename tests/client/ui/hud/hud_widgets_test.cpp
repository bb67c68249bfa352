/*
 * Tests small HUD widgets in isolation: property bindings in the QML snippets link a widget to the
 * parts it drives, and the checks read the outcome after a call or a wait.
 */
#include "client/ui/kit/widgets.h"

#include "client/ui/hud/player_level_popup.h"
#include "engine/input/input.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;

using HudWidgetsTest = ViewTest;

TEST_F(HudWidgetsTest, ProgressBarDrivesItsPartsAndRoundsHalvesToEven) {
    auto* bar = RequireComponent<ProgressBar>(Make(R"(Item {
        width: 200
        ProgressFill { fillImage: image; fillTransform: fill; percentageText: text; transformPadding: 10 }
        Picture { id: image; objectName: "Image" }
        Item { id: fill; objectName: "Fill" }
        Label { id: text; objectName: "Text" }
    })"));
    bar->SetProgress(0.5f);
    EXPECT_EQ(Find<Picture>("Image")->FillAmount(), 0.5);
    // Half of the width of 200 would be 100, and the padding of 10 brings the fill down to 90.
    EXPECT_EQ(Find("Fill")->width(), 90);

    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
    // neighbours 12 and 38.
    for (const auto& [progress, text] : {std::pair(0.5f, "50%"), std::pair(0.125f, "12%"), std::pair(0.375f, "38%")}) {
        bar->SetProgress(progress);
        EXPECT_EQ(Find<Label>("Text")->Text(), text);
    }
}

TEST_F(HudWidgetsTest, TouchIndicatorDestroysItselfAfterItsDuration) {
    const Ref<QQuickItem> ring =
        Make("Plate { id: ring; TouchIndicator { circleSprite: ring; image: ring; duration: 0.5 } }");
    Advance(0.4);
    EXPECT_TRUE(ring);
    Advance(0.2);
    EXPECT_FALSE(ring);
}

TEST_F(HudWidgetsTest, BannersCatchTouchesFromTheStartOfTheFade) {
    QQuickItem* screen = Make(R"(Item {
        id: screen
        property int clicks: 0
        anchors.fill: parent
        Item { objectName: "Below"; anchors.fill: upper; PointerEvents { onClicked: screen.clicks++ } }
        Plate { id: upper; objectName: "Top"; width: 1080; height: 200; color: "transparent" }
        Plate { id: lower; color: "transparent" }
        BlackOverlayTweener { topBanner: upper; bottomBanner: lower }
    })");
    auto* banners = RequireComponent<BlackOverlayTweener>(screen);
    banners->FadeIn();
    // Below lies exactly under the top banner, so this click reaches it unless the banner catches
    // touches. No time has passed since FadeIn, when the banner may still be transparent.
    Click("Below");
    EXPECT_EQ(screen->property("clicks"), 0);
    Advance(0.4);
    EXPECT_EQ(Find<Graphic>("Top")->Alpha(), 1);

    banners->FadeOut();
    // The fade-out has barely begun, yet touches must already pass through again.
    Click("Below");
    EXPECT_EQ(screen->property("clicks"), 1);
}

TEST_F(HudWidgetsTest, LevelUpTextGrowsFromNothing) {
    QQuickItem* text = Make(R"(Label { text: "Level up"; LevelUpTextEffect {} })");
    EXPECT_THAT(LocalScale(text), IsNear(0, 0));
    Advance(0.8);
    EXPECT_THAT(LocalScale(text), IsNear(1, 1));
}

} // namespace
} // namespace Client
