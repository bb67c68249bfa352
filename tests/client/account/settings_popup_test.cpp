#include "client/account/settings/settings_popup.h"

#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"
#include "engine/audio/audio_capture.h"
#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "logic/player/game_settings.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

constexpr float Audible = 0.003f;

class SettingsPopupTest : public GameTest {
protected:
    MenuController& Menus() const { return *MenuController::Instance(); }
    std::string OpenTag() const { return Menus().OpenMenuTag().value_or(""); }

    void OpenSettings() {
        Click("Settings");
        ASSERT_TRUE(
            StepUntil([this] { return OpenTag() == MenuTags::settingsPopupMenuTag && !Menus().IsInTransition(); }));
    }
};

TEST_F(SettingsPopupTest, TheHudOpensItAndItsSwitchesSilenceTheMix) {
    StartGame();
    Engine::AudioCapture capture;
    Advance(4);
    OpenSettings();
    ScreenshotEachShape("settings");
    EXPECT_GT(capture.Rms(3.5, 4.5), Audible);

    Click("SoundSwitch");
    Click("MusicSwitch");
    Advance(4);
    EXPECT_FALSE(Player().GameSettings->GetSoundEffectsOn());
    EXPECT_FALSE(Player().GameSettings->GetMusicOn());
    EXPECT_EQ(capture.Peak(7, 8.5), 0);

    Click("SoundSwitch");
    Click("MusicSwitch");
    Advance(4);
    EXPECT_TRUE(Player().GameSettings->GetSoundEffectsOn());
    EXPECT_TRUE(Player().GameSettings->GetMusicOn());
    EXPECT_GT(capture.Rms(11, 12.5), Audible);
}

TEST_F(SettingsPopupTest, TheGoogleButtonShowsOnlyOnAndroid) {
    StartGame();
    OpenSettings();
    EXPECT_FALSE(Engine::IsActive(Find("GoogleSignIn"))) << "A desktop is no Android phone";
    EXPECT_TRUE(Engine::IsActive(Find("FacebookLogin")));
    PressBackKey();
    Advance(0.6);

    Engine::Device::Current().Platform = Engine::RuntimePlatform::Android;
    OpenSettings();
    EXPECT_TRUE(Engine::IsActive(Find("GoogleSignIn")));
    EXPECT_FALSE(Engine::IsActive(Find("SignInWithApple")));
}

} // namespace
} // namespace Client
