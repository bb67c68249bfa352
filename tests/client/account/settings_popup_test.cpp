#include "client/account/settings/settings_popup.h"

#include "client/account/account_settings.h"
#include "client/audio/audio_playback.h"
#include "client/audio/music/music_manager.h"
#include "client/ui/animation/view_sounds.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"
#include "engine/audio/audio_capture.h"
#include "engine/graphics/label.h"
#include "engine/platform/browser.h"
#include "engine/platform/device.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/player/game_settings.h"
#include "tests/support/client/game_test.h"
#include "tests/support/client/mix_probe.h"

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

TEST_F(SettingsPopupTest, TheVolumeTurnsDownTheMusicAndTheEffectsAndStaysWhereItWasLeft) {
    StartGame();
    MixProbe mix;
    Advance(6);
    OpenSettings();
    MusicManager& music = *Engine::FindInScene<MusicManager>();
    DualAudioSource* pair = music.DualPlayerA().item1.IsPlaying() ? &music.DualPlayerA() : &music.DualPlayerB();
    ASSERT_TRUE(pair->item1.IsPlaying());
    // Heard against the channel's own volume, which the playlist's fades move.
    const auto musicLevel = [&] {
        return mix.MusicHeard(*pair, mix.Now() - 0.5, mix.Now()).first / pair->item1.Volume;
    };
    const auto clickLevel = [&] {
        const double at = mix.Now();
        ViewSounds::Instance().ButtonClick.Invoke();
        Advance(0.5);
        return mix.Heard({AudioTags::SfxButtonClick01}, at)[0] *
               MixProbe::GainOf(*AudioPlayback::Singleton()->ChannelOf(AudioTags::SfxButtonClick01));
    };
    const float fullMusic = musicLevel();
    const float fullClick = clickLevel();

    QQuickItem* slider = Find("Volume");
    const Engine::Rect track = Engine::WorldRect(slider);
    Drag({track.X + track.Width - 10, track.Center().y()}, track.Center());
    const float value = slider->property("value").toFloat();
    ASSERT_NEAR(value, 0.5f, 0.15f);
    Advance(1);
    EXPECT_NEAR(musicLevel() / fullMusic, value, 0.1f);
    EXPECT_NEAR(clickLevel() / fullClick, value, 0.1f);

    PressBackKey();
    Advance(0.6);
    OpenSettings();
    EXPECT_NEAR(Find("Volume")->property("value").toFloat(), value, 0.001f);
}

TEST_F(SettingsPopupTest, APageThatNothingOpensIsNamedInAMessage) {
    StartGame();
    Engine::Browser::SetOpener([](const QUrl&) { return false; });
    OpenSettings();
    Click("PrivacyPolicy");
    ASSERT_TRUE(StepUntil([this] { return OpenTag() == MenuTags::genericPopupMenuTag && !Menus().IsInTransition(); }));
    EXPECT_THAT(Find("GenericPopup")->findChild<Engine::Label*>("Description")->Text().toStdString(),
                testing::HasSubstr(AccountSettings::PrivacyAndTosUrl));
    PressBackKey();
    EXPECT_TRUE(StepUntil([this] { return OpenTag() == MenuTags::settingsPopupMenuTag && !Menus().IsInTransition(); }));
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
