/*
 * Registers lists of button names with handlers and checks which handler answers a tap, whether
 * the click sounds and what is logged. Handlers are plain functions and cannot carry state, so
 * they write into one list behind Taps, which the fixture clears for each test. A registration
 * lasts as long as its Subscription.
 */
#include "client/ui/navigation/hud_button_taps.h"

#include "client/ui/hud/screen_hud_buttons.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/template_popup.h"
#include "client/ui/sound/audio_stub.h"
#include "tests/support/client/view_test.h"

namespace Client {
namespace {

using namespace Engine;
using namespace testing;

std::vector<std::string>& Taps() {
    static std::vector<std::string> taps;
    return taps;
}
void Light(QQuickItem& button) {
    Taps().push_back("light " + button.objectName().toStdString());
}
void Ring(QQuickItem&) {
    Taps().push_back("ring");
}
void Snuff(QQuickItem&) {
    Taps().push_back("snuff");
}

constexpr HudButtonTap HouseButtons[] = {
    {"Lantern", HudTap::WithoutPopup, &Light},
    {"Bell", HudTap::Always, &Ring},
};
constexpr HudButtonTap CellarButtons[] = {
    {"Lantern", HudTap::Always, &Snuff},
};

class ClickCounter : public AudioStub {
public:
    // Adds one for the button click sound and nothing for other sounds.
    void PlayOneShot(AudioTags tag) override { Clicks += tag == AudioTags::SfxButtonClick01; }
    int Clicks = 0;
};

class HudButtonTapsTest : public ViewTest {
protected:
    HudButtonTapsTest() {
        // The tests reach the menu controller through its instance, so a popup stack has to stand
        // in the scene first.
        Make("PopupStack {}");
        _lantern = Make(R"(Item { objectName: "Lantern" })");
        SetSharedAudioPlayer(&Audio);
        Taps().clear();
    }
    // The player is a member of the fixture, so the shared pointer must be cleared before the
    // member is destroyed.
    ~HudButtonTapsTest() override { SetSharedAudioPlayer(nullptr); }

    void Tap(std::string_view button) { HudButtonTaps::Tap(button, *_lantern); }

    ClickCounter Audio;

private:
    QQuickItem* _lantern;
};

TEST_F(HudButtonTapsTest, TheLatestListOfAButtonAnswersUntilItsRegistrationEnds) {
    Vantor::Subscription house = HudButtonTaps::Register(HouseButtons);
    {
        const Vantor::Subscription cellar = HudButtonTaps::Register(CellarButtons);
        Tap("Lantern");
        // The later list has no bell, so the tap falls through to the earlier one.
        Tap("Bell");
    }
    Tap("Lantern");
    house.Reset();
    Tap("Lantern");

    EXPECT_THAT(Taps(), ElementsAre("snuff", "ring", "light Lantern"));
    // Four taps but three clicks: the one that nobody answered makes no sound.
    EXPECT_EQ(Audio.Clicks, 3);
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("No screen answers the HUD button [button=Lantern]")));
}

TEST_F(HudButtonTapsTest, AButtonThatWaitsForPopupsDoesNothingWhileOneIsOpen) {
    const Vantor::Subscription house = HudButtonTaps::Register(HouseButtons);
    ShowTemplatePopupMenu(*MenuController::Instance());
    Advance(0.5);
    ASSERT_TRUE(MenuController::Instance()->HasMenuOpen());

    Tap("Lantern");
    Tap("Bell");
    EXPECT_THAT(Taps(), ElementsAre("ring"));
    // Only the bell clicked; a button held back by a popup is silent too.
    EXPECT_EQ(Audio.Clicks, 1);
}

TEST_F(HudButtonTapsTest, AScreensButtonsAnswerWhileItsViewStandsAndAScreenWithoutAListIsAnError) {
    QQuickItem* view = Make(R"(Item { ScreenHudButtons { screen: "Board" } })");
    // The board's inventory waits for the popups, so it is answered without being opened.
    ShowTemplatePopupMenu(*MenuController::Instance());
    Advance(0.5);
    Tap("Inventory");
    // A held back button still counts as answered, so the warning stays away. That tells it apart
    // from a button nobody registered, which the second half checks.
    EXPECT_THAT(LogWarnings(), Not(Contains(HasSubstr("[button=Inventory]"))));

    DestroyObject(view);
    // The list is given up once the frame has passed after the view's destruction.
    Step();
    Tap("Inventory");
    EXPECT_THAT(LogWarnings(), Contains(HasSubstr("No screen answers the HUD button [button=Inventory]")));

    Make(R"(Item { ScreenHudButtons { screen: "Cellar" } })");
    EXPECT_TRUE(TakeError(R"(No screen lists HUD buttons under the name "Cellar")"));
}

} // namespace
} // namespace Client
