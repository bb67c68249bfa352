#include "client/account/settings/settings_popup.h"

#include "client/account/account_popups.h"
#include "client/account/account_settings.h"
#include "client/account/terms/terms_popups.h"
#include "client/app/session/vantor_client.h"
#include "client/audio/audio_playback.h"
#include "client/audio/game_mixers.h"
#include "client/audio/music/music_manager.h"
#include "client/ui/animation/view_sounds.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/audio/audio_capture.h"
#include "engine/graphics/label.h"
#include "engine/platform/browser.h"
#include "engine/platform/desktop_sign_in.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/scene/lookup.h"
#include "engine/scene/object.h"
#include "logic/player/game_settings.h"
#include "tests/support/client/builtin_languages.h"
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

    // What the settings show of Facebook's sign-in, and of the line above it, for a new player and once an account is
    // attached: where the device can sign in with Facebook, the button and the line that asks for it, and then the
    // connected account; where it cannot, nothing to press until an account attached elsewhere is shown as connected.
    // With nothing of the sign-in shown, the popup closes up below the grid of buttons as below its last row.
    void ExpectTheSignInRow(bool available) {
        struct Shown {
            bool Row;
            std::string Label;
            const char* Caption;
        };
        const Shown newPlayer =
            available ? Shown{true, "Facebook", SettingsPopup::SignInCaption} : Shown{false, "", nullptr};
        const Shown attached{true, "Facebook: connected", SettingsPopup::SignedInCaption};

        for (const Shown* expected : {&newPlayer, &attached}) {
            SCOPED_TRACE(expected == &attached ? "attached" : "new player");
            if (expected == &attached) {
                Player().AttachedAuthMethods.Add({Vantor::AuthenticationPlatform::FacebookLogin, "facebook.ann"}, {});
            }
            OpenSettings();
            QQuickItem* facebook = Find("FacebookLogin");
            auto* caption = Find<Engine::Label>("SignInCaption");
            EXPECT_EQ(Engine::IsActive(facebook), expected->Row);
            EXPECT_EQ(Engine::IsActive(caption), expected->Row);
            if (expected->Row) {
                EXPECT_EQ(
                    qobject_cast<Engine::Label*>(facebook->property("label").value<QObject*>())->Text().toStdString(),
                    expected->Label);
                EXPECT_EQ(caption->Text().toStdString(), LocMan::Get(expected->Caption));
            }
            // The panel's column ends where its lowest shown item does, and keeps no room for what is hidden.
            QQuickItem* column = caption->parentItem();
            QQuickItem* lowest = nullptr;
            for (QQuickItem* item : column->childItems()) {
                if (item->isVisible() && item->height() > 0 &&
                    (!lowest || item->y() + item->height() > lowest->y() + lowest->height())) {
                    lowest = item;
                }
            }
            ASSERT_NE(lowest, nullptr);
            EXPECT_NEAR(column->implicitHeight(), lowest->y() + lowest->height(), 0.5);
            QQuickItem* grid = Find("DeleteAccount")->parentItem();
            if (expected->Row) {
                EXPECT_GT(lowest->y(), grid->y() + grid->height());
            } else {
                EXPECT_EQ(lowest, grid);
            }
            PressBackKey();
            Advance(0.6);
        }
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

// The minus and the plus at the slider's ends step it to the next tenth, and no further than silence and full.
TEST_F(SettingsPopupTest, TheEndsOfTheVolumeSliderStepItByATenth) {
    StartGame();
    OpenSettings();
    QQuickItem* slider = Find("Volume");
    struct Case {
        float From;
        const char* End;
        float To;
    };
    const Case cases[] = {
        {0.5f, "VolumeDown", 0.4f}, {0.5f, "VolumeUp", 0.6f}, {0.55f, "VolumeDown", 0.5f}, {0.55f, "VolumeUp", 0.6f},
        {0.05f, "VolumeDown", 0},   {0, "VolumeDown", 0},     {0.95f, "VolumeUp", 1},      {1, "VolumeUp", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.End) + " from " + std::to_string(c.From));
        slider->setProperty("value", c.From);
        Click(c.End);
        Advance(0.2);
        EXPECT_NEAR(slider->property("value").toFloat(), c.To, 0.001f);
    }
    Click("VolumeDown");
    PressBackKey();
    Advance(0.6);
    OpenSettings();
    EXPECT_NEAR(Find("Volume")->property("value").toFloat(), 0.9f, 0.001f) << "a step is kept as a drag is";
}

// The slider shows the effects' level as the popup opens, and writes it to neither mixer: each keeps its own level,
// exactly, however often the settings open, until the player moves the slider or steps it.
TEST_F(SettingsPopupTest, OpeningTheSettingsSetsNoLevelUntilThePlayerMovesTheVolume) {
    Engine::Preferences::SetFloat("Volume_SoundEffects", 0.5f);
    Engine::Preferences::SetFloat("Volume_Music", 0.2f);
    StartGame();
    const auto kept = [](const char* mixer) { return Engine::Preferences::GetFloat(std::string("Volume_") + mixer); };
    for (int open = 0; open < 2; ++open) {
        OpenSettings();
        EXPECT_NEAR(Find("Volume")->property("value").toFloat(), 0.5f, 1e-6f);
        PressBackKey();
        Advance(0.6);
    }
    EXPECT_EQ(kept(GameMixers::SoundEffects), 0.5f);
    EXPECT_EQ(kept(GameMixers::Music), 0.2f);
    EXPECT_NEAR(*GameMixers::Get(GameMixers::Music)->GetFloat(GameMixers::OverallVolume), 20 * std::log10(0.2f), 1e-3f);

    OpenSettings();
    Click("VolumeDown");
    Advance(0.2);
    EXPECT_NEAR(kept(GameMixers::SoundEffects), 0.4f, 1e-6f);
    EXPECT_NEAR(kept(GameMixers::Music), 0.4f, 1e-6f);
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
    PressBackKey();
    Advance(0.6);

    Engine::Device::Current().Platform = Engine::RuntimePlatform::Android;
    OpenSettings();
    EXPECT_TRUE(Engine::IsActive(Find("GoogleSignIn")));
    EXPECT_FALSE(Engine::IsActive(Find("SignInWithApple")));
}

TEST_F(SettingsPopupTest, TheCaptionsOfARowOfButtonsShowAtOneReadableSizeOnUpToTwoLinesInEveryLanguage) {
    StartGame();
    const BuiltinLanguages languages;
    ASSERT_EQ(languages.All().size(), 9u);
    // A caption may shrink a little to keep to its button, never so far that it reads smaller than body text.
    constexpr qreal SmallestShare = 0.8;
    constexpr qreal OneLineTolerance = 1.02;
    // The kit's own button, whose room at the edge beside its caption every button keeps.
    QQuickItem* kitButton = Make("Button { visible: false }");
    const auto expectOneReadableSize = [&](const std::string& language, std::initializer_list<const char*> buttons) {
        std::optional<qreal> rowSize;
        for (const char* name : buttons) {
            auto* label = qobject_cast<Engine::Label*>(Find(name)->property("label").value<QObject*>());
            ASSERT_NE(label, nullptr) << name;
            const std::string where = language + " " + name + ": " + label->Text().toStdString();
            const qreal fullSize = label->property("fontSize").toReal();
            const qreal shown = label->ShownPixelSize();
            EXPECT_GE(shown, SmallestShare * fullSize) << where;
            // A caption too long for one line at the row's size takes a second rather than shrink the row. The
            // outline and the fit's tolerance leave a one-line text a hair wider than its natural width.
            EXPECT_LE(label->ShownLineCount(), 2) << where;
            if (label->ShownLineCount() == 1) {
                EXPECT_LE(label->implicitWidth() * shown / fullSize, label->width() * OneLineTolerance)
                    << where << " runs out of its room";
            }
            // The words keep the room at the button's edge that the kit's button of that height keeps.
            QQuickItem* button = Find(name);
            kitButton->setHeight(button->height());
            const qreal textWidth = std::min(label->width(), label->implicitWidth() * shown / fullSize);
            const qreal textEnd = label->mapToItem(button, QPointF((label->width() + textWidth) / 2, 0)).x();
            EXPECT_GE(button->width() - textEnd, kitButton->property("sidePadding").toReal() / OneLineTolerance)
                << where << " runs to its button's edge";
            if (!rowSize) rowSize = shown;
            EXPECT_EQ(shown, *rowSize) << where;
        }
    };

    for (const Vantor::LanguageId language : languages.All()) {
        languages.Use(language);
        OpenSettings();
        expectOneReadableSize(language.ToString(),
                              {"Language", "Notifications", "Support", "PrivacyPolicy", "Terms", "DeleteAccount"});
        Click("DeleteAccount");
        ASSERT_TRUE(StepUntil(
            [this] { return OpenTag() == MenuTags::accountDeleteConfirmPopup && !Menus().IsInTransition(); }));
        expectOneReadableSize(language.ToString(), {"DeletionSupport", "ConfirmDeletion"});
        PressBackKey();
        ASSERT_TRUE(
            StepUntil([this] { return OpenTag() == MenuTags::settingsPopupMenuTag && !Menus().IsInTransition(); }));
        PressBackKey();
        Advance(0.6);
    }
    LocMan::UseLanguage(VantorClient::ActiveLanguage());
}

// Two close buttons one above the other would leave the player guessing which one goes back where; a popup as large
// as the settings must not cover them only by chance.
TEST_F(SettingsPopupTest, EveryPopupOpenedFromTheSettingsHidesThemAndGivesThemBackOnClosing) {
    struct Case {
        const char* Button;
        std::string_view Tag;
    };
    // The pages and the sign-in end in a message here: no browser opens them, and the sign-in is cancelled.
    const Case cases[] = {
        {"Language", MenuTags::chooseLanguagePopupMenuTag},
        {"Notifications", MenuTags::notificationWhiteListPopupMenuTag},
        {"Support", MenuTags::genericPopupMenuTag},
        {"PrivacyPolicy", MenuTags::genericPopupMenuTag},
        {"Terms", MenuTags::genericPopupMenuTag},
        {"DeleteAccount", MenuTags::accountDeleteConfirmPopup},
        {"FacebookLogin", MenuTags::genericPopupMenuTag},
    };
    auto& signIn = Engine::Service<Engine::SignIn::DesktopSignIn>();
    signIn.SetAvailable(true);
    StartGame();
    Engine::Browser::SetOpener([](const QUrl&) { return false; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        signIn.Outcomes(Engine::SignIn::Provider::Facebook).TellNext(Engine::ServiceOutcome::Cancel);
        OpenSettings();
        auto* settings = Find("SettingsPopup")->findChild<QQuickItem*>("Panel");
        ASSERT_NE(settings, nullptr);
        Click(c.Button);
        ASSERT_TRUE(StepUntil([&] { return OpenTag() == c.Tag && !Menus().IsInTransition(); }));
        EXPECT_FALSE(settings->isVisible());

        PressBackKey();
        ASSERT_TRUE(
            StepUntil([this] { return OpenTag() == MenuTags::settingsPopupMenuTag && !Menus().IsInTransition(); }));
        EXPECT_TRUE(settings->isVisible());
        PressBackKey();
        ASSERT_TRUE(StepUntil([this] { return !Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    }
}

TEST_F(SettingsPopupTest, WithoutFacebooksSignInOnlyAnAttachedAccountIsShown) {
    StartGame();
    ExpectTheSignInRow(false);
}

TEST_F(SettingsPopupTest, WithFacebooksSignInTheLineAboveItAsksForOneUntilOneIsAttached) {
    Engine::Service<Engine::SignIn::DesktopSignIn>().SetAvailable(true);
    StartGame();
    ExpectTheSignInRow(true);
}

} // namespace
} // namespace Client
