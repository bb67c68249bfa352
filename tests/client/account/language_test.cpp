/*
 * Plays the game through its settings and language popup and checks what a choice of language does
 * to the session. When the device has the texts, the session ends, a new one starts in the chosen
 * language and the player lands back in the settings. When it has none, the choice is only
 * recorded with the player and the session goes on. The fixtures build on one another: the base
 * one opens the popup and reads its buttons, and the derived ones change the builtin data or look
 * at the fonts.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "client/account/account_popups.h"
#include "client/account/language/choose_language_popup.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/sdk_host.h"
#include "client/app/session/vantor_client.h"
#include "client/shop/offers/offers_popups.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "engine/graphics/writing_language.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/connection/localization/localization_manager.h"
#include "sdk/connection/messages/session_protocol_messages.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace testing;
using namespace Engine;

class LanguageTest : public GameTest {
protected:
    MenuController& Menus() const { return *MenuController::Instance(); }
    std::string ActiveLanguage() const { return VantorClient::ActiveLanguage()->LanguageId.ToString(); }

    // Must start where the "Settings" button can be clicked, with no popup in the way. Both waits
    // also require the transition to be over, so that the next click meets a popup at rest. A
    // failed assertion leaves only this helper, and the calling test runs on.
    void OpenLanguages() {
        Click("Settings");
        ASSERT_TRUE(StepUntil([this] { return !Menus().IsInTransition() && Menus().HasMenuOpen(); }));
        Click("Language");
        ASSERT_TRUE(StepUntil([this] {
            return Menus().OpenMenuTag() == MenuTags::chooseLanguagePopupMenuTag && !Menus().IsInTransition();
        }));
    }

    // The names come in the order of the child items, which lets a test check the order of the
    // buttons as well as their number.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (QQuickItem* child : Find("Languages")->childItems()) names.push_back(child->objectName().toStdString());
        return names;
    }
};

TEST_F(LanguageTest, TheOfferedLanguagesAreListedOnceByTheirOwnNamesAndTheChoiceRebuildsTheGameInIt) {
    StartGame();
    ASSERT_EQ(ActiveLanguage(), "en");
    OpenLanguages();
    // Every language of the table has every text, and is offered in the table's order and by its place in it.
    const std::vector<std::string> names = ButtonNames();
    // The number in a button's name is the language's place in the table. The other tests rely on
    // it: 0 is English, 2 German, 6 Russian, 7 Japanese and 8 Korean.
    EXPECT_THAT(names, ElementsAre("Language_0", "Language_1", "Language_2", "Language_3", "Language_4", "Language_5",
                                   "Language_6", "Language_7", "Language_8"));
    EXPECT_EQ(Find("Language_2")->property("text").toString(), "Deutsch");
    Screenshot("choose_language_popup");

    // Back leads to the settings, which are still open, so "Language" is clicked directly;
    // `OpenLanguages` would look for the "Settings" button first.
    PressBackKey();
    Advance(0.6);
    Click("Language");
    Advance(0.6);
    EXPECT_EQ(ButtonNames(), names) << "A second opening adds no buttons";

    Click("Language_2");
    // There is no player model while the game is rebuilt, so the model is tested first and the
    // active language is read only once a session is there again.
    ASSERT_TRUE(StepUntil([this] { return VantorClient::PlayerModel() && ActiveLanguage() == "de"; }, 30));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_EQ(LocMan::Get("Settings_Title"), "Einstellungen");
    Click("Settings");
    Advance(0.8);
    // Looks at the label on the button itself, as the line above it only proves that the texts
    // were loaded.
    EXPECT_EQ(Find("Language")->findChild<Engine::Label*>()->Text(), "Sprache");
}

TEST_F(LanguageTest, TheSettingsReadInAScriptOtherThanLatin) {
    StartGame();
    OpenLanguages();
    EXPECT_EQ(Find("Language_6")->property("text").toString(), "Русский");
    Click("Language_6");
    ASSERT_TRUE(StepUntil([this] { return VantorClient::PlayerModel() && ActiveLanguage() == "ru"; }, 30));
    ASSERT_TRUE(ReachMainScene());
    Click("Settings");
    Advance(0.8);
    EXPECT_EQ(Find("Language")->findChild<Engine::Label*>()->Text(), "Язык");
    ScreenshotEachShape("settings_ru");
}

TEST_F(LanguageTest, ThePlayerStaysInTheSettingsInTheNewLanguageAndIsNotGreetedAgain) {
    // The special offers greet a player of level 3 at a session's start.
    ShowsSpecialOffersAtStart = true;
    StartGame();
    RestartWith([](GameLogic::PlayerModel& player) { player.ProgressState->SetCurrentPlayerLevel(3); });
    SeeTheStartsOfBeginningEvents();
    // The offers must be seen to open once. Otherwise their absence after each change of language
    // below would prove nothing about the greeting.
    ASSERT_TRUE(StepUntil([this] { return Menus().OpenMenuTag() == MenuTags::shopOffersPopupMenuTag; }, 10));
    ASSERT_TRUE(CloseAPopup());
    ASSERT_TRUE(StepUntil([this] { return !Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    OpenLanguages();

    // Each choice differs from the language active before it: English to German, to Russian, and
    // back to English. The last one lets the end of the test compare with a plain English word.
    const std::pair<const char*, const char*> choices[] = {
        {"Language_2", "de"}, {"Language_6", "ru"}, {"Language_0", "en"}};
    for (const auto& [button, id] : choices) {
        SCOPED_TRACE(id);
        Click(button);
        // Waits for the old session to go first, so that the checks below can't be met by the
        // scene that was there before the click.
        ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }, 30));
        ASSERT_TRUE(ReachMainScene());
        ASSERT_EQ(ActiveLanguage(), id);
        // Nothing has been clicked since the rebuild: the game has to open the settings by itself.
        ASSERT_TRUE(StepUntil(
            [this] { return Menus().OpenMenuTag() == MenuTags::settingsPopupMenuTag && !Menus().IsInTransition(); }));
        // Long enough for the offers' poll, which would have opened them by now.
        Advance(3);
        EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::settingsPopupMenuTag);
        EXPECT_EQ(Find("Language")->findChild<Engine::Label*>()->Text().toStdString(),
                  LocMan::Get("Settings_Language"));
        // Each round expects the language popup to be open at its start, so it is opened again for
        // the next choice.
        Click("Language");
        ASSERT_TRUE(StepUntil([this] {
            return Menus().OpenMenuTag() == MenuTags::chooseLanguagePopupMenuTag && !Menus().IsInTransition();
        }));
    }
    EXPECT_EQ(LocMan::Get("Settings_Language"), "Language");
}

// Runs 24 rounds: the board opening and the board closing, each interrupted after 0, 4, 8 and so
// on up to 44 frames. A round must end in the main scene with the board gone, as the next one
// begins with a click on "Garage".
TEST_F(LanguageTest, ALanguageChosenWhileTheBoardComesOrGoesRebuildsTheGameInIt) {
    StartGame();
    int round = 0;
    for (const bool closing : {false, true}) {
        for (int frames = 0; frames < 48; frames += 4) {
            SCOPED_TRACE(testing::Message() << (closing ? "closing" : "opening") << " after " << frames);
            // Odd rounds choose German and even ones English. The game starts in English and each
            // half has 12 rounds, so round 13, the first closing one, is German again and every
            // round is a real change.
            const char* id = ++round % 2 ? "de" : "en";
            Click("Garage");
            // To catch the board closing, it must first be fully open; the extra second lets it
            // come to rest before "Back" sends it away.
            if (closing) {
                ASSERT_TRUE(StepUntil([] { return NavigationController::Instance()->BoardIsVisible(); }));
                Advance(1);
                Click("Back");
            }
            Step(frames);
            Vantor::VantorLocalizationManager& localization = Vantor::VantorSDK::LocalizationManager();
            const Vantor::LanguageId language = Vantor::LanguageId::FromString(id);
            // Sets the language without the popup, so that the change can fall on any frame of the
            // board's movement. Both dereferences need the language to be known and its texts to
            // be on the device. It is set before the reconnect, for the new session to start in
            // it.
            localization.SetCurrentLanguage(language,
                                            *localization.Languages().TryGetValue(language)->LatestVersionOnDevice());
            MainStateManager::Instance()->VantorClient().ReconnectAfterLocalizationChange();
            ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }, 30));
            ASSERT_TRUE(ReachMainScene());
            EXPECT_EQ(ActiveLanguage(), id);
            Advance(1);
            if (NavigationController::Instance()->BoardIsVisible()) {
                Click("Back");
                Advance(1);
            }
        }
    }
}

/// German is offered by the config, but the device has no texts of it.
class LanguageTheDeviceLacksTest : public LanguageTest {
protected:
    // Points the game at a copy of the builtin data that has neither the German texts nor their
    // line in the index, while the shared config stays as it was.
    void Configure(DeploymentSpec&, SdkEnvironment& environment) override {
        const QString built = QString::fromStdString(environment.BuiltinDataPath);
        const QString data = QString::fromStdString(Engine::DataFolder()) + "/builtin";
        // Makes the parent folder first, since `QFile::copy` doesn't create it.
        const auto copy = [&](const QString& name) {
            ASSERT_TRUE(QFileInfo(data + name).dir().mkpath(".") && QFile::copy(built + name, data + name));
        };
        // The copy is made once and found again by later calls. `QFile::copy` refuses to
        // overwrite, so a second attempt would fail the assertion.
        if (!QFileInfo::exists(data)) {
            copy("/SharedGameConfig.vta");
            copy("/Localizations/en.vtc");
            copy("/Localizations/ru.vtc");
            ASSERT_TRUE(QFile::link(built + "/Sounds", data + "/Sounds"));
            QFile index(built + "/Localizations/Index.txt");
            QFile indexWithoutGerman(data + "/Localizations/Index.txt");
            ASSERT_TRUE(index.open(QFile::ReadOnly) && indexWithoutGerman.open(QFile::WriteOnly));
            while (!index.atEnd()) {
                const QByteArray line = index.readLine();
                // `readLine` keeps the line's end, so the remaining lines are written back exactly
                // as they were.
                if (!line.startsWith("de.vtc")) indexWithoutGerman.write(line);
            }
        }
        // Set outside the condition, because the environment needs the new path even when the copy
        // already exists.
        environment.BuiltinDataPath = data.toStdString();
    }

    /// German is chosen: the choice is the player's, and the game goes on in English until the texts have come.
    void ChooseGermanAndExpectItRecordedWithoutARebuild() {
        OpenLanguages();
        // The model's address serves as the session's identity: the same address after the click
        // means that no new player was loaded.
        const GameLogic::PlayerModel* before = &Player();
        ASSERT_NE(Player().Language->LanguageId.ToString(), "de");

        Click("Language_2");
        Advance(1);
        EXPECT_EQ(VantorClient::PlayerModel().Get(), before) << "The session goes on";
        EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::chooseLanguagePopupMenuTag);
        ASSERT_TRUE(Player().Language);
        EXPECT_EQ(Player().Language->LanguageId.ToString(), "de");
        EXPECT_EQ(Player().LanguageSelectionSource, Vantor::LanguageSelectionSource::UserSelected);
        // The recorded choice and the language on screen differ from here on.
        EXPECT_EQ(ActiveLanguage(), "en");
    }
};

TEST_F(LanguageTheDeviceLacksTest, IsRecordedWithThePlayerAndFetchedWithoutARebuild) {
    StartGame();
    ChooseGermanAndExpectItRecordedWithoutARebuild();
}

// A server may offer German to download before the device has fetched it: the device still has no version to switch
// to.
TEST_F(LanguageTheDeviceLacksTest, IsRecordedWithThePlayerWhileTheSessionOffersItOnlyToDownload) {
    StartGame();
    const Vantor::LanguageId german = Vantor::LanguageId::FromString("de");
    Vantor::SessionProtocol::SessionStartSuccess offer;
    offer.LocalizationVersions.Emplace();
    const std::array<uint8_t, 1> texts{1};
    // The hash only has to name some version of German that the device lacks; the hash of a single
    // byte will do.
    offer.LocalizationVersions->Add(german, Vantor::ContentHash::ComputeFromBytes(texts));
    // Hands the offer straight to the manager, as if a server had just answered. The checks below
    // make sure that German is now listed without a version on the device; without them this test
    // could silently repeat the previous one.
    Vantor::VantorSDK::LocalizationManager().OnSessionStart(offer, Player());
    const Vantor::LanguageStatus* status = Vantor::VantorSDK::LocalizationManager().Languages().TryGetValue(german);
    ASSERT_TRUE(status);
    ASSERT_FALSE(status->LatestVersionOnDevice().HasValue());

    ChooseGermanAndExpectItRecordedWithoutARebuild();
}

/// The sample game in Japanese and Korean, whose letters come from fonts of their own.
class NineLanguagesTest : public LanguageTest {
protected:
    /// The fonts that draw a label's letters, each named once; a letter that none of them has is drawn by none.
    static QStringList FontsOf(const Engine::Label& label) {
        // Lays the text out with the label's own font families and asks Qt which fonts it ended up
        // using.
        QFont font;
        font.setFamilies(Engine::FontFamilies(label.property("fontFamily").toString()));
        font.setPixelSize(40);
        QTextLayout layout(label.Text(), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList fonts;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph 0 is a font's mark for a missing letter. A run that holds one adds "none"
            // besides its font, so a list of exactly one family means that this font drew every
            // letter.
            if (run.glyphIndexes().contains(0)) fonts.append("none");
            if (!fonts.contains(run.rawFont().familyName())) fonts.append(run.rawFont().familyName());
        }
        return fonts;
    }
};

TEST_F(NineLanguagesTest, EachIsListedByItsOwnNameTheDevicePicksItAndItsLettersHaveTheirFont) {
    // Set before the start, where the game picks its first language from the device's.
    Engine::Device::Current().Language = QLocale::Korean;
    StartGame();
    EXPECT_EQ(ActiveLanguage(), "ko");
    OpenLanguages();
    EXPECT_EQ(ButtonNames().size(), 9);
    EXPECT_EQ(Find("Language_7")->property("text").toString(), "日本語");
    EXPECT_EQ(Find("Language_8")->property("text").toString(), "한국어");
    EXPECT_THAT(FontsOf(*Find("Language_8")->findChild<Engine::Label*>()), ElementsAre("Noto Sans CJK KR"));
    Screenshot("choose_language_ko");

    Click("Language_7");
    ASSERT_TRUE(StepUntil([] { return VantorClient::PlayerModel() == nullptr; }, 30));
    ASSERT_TRUE(ReachMainScene());
    ASSERT_EQ(ActiveLanguage(), "ja");
    ASSERT_TRUE(StepUntil([this] { return Menus().OpenMenuTag() == MenuTags::settingsPopupMenuTag; }));
    const Engine::Label& language = *Find("Language")->findChild<Engine::Label*>();
    EXPECT_EQ(language.Text().toStdString(), "言語");
    // These characters exist in several CJK fonts, so the family's name is what shows that the
    // Japanese forms are used and not the Korean font's.
    EXPECT_THAT(FontsOf(language), ElementsAre("Noto Sans CJK JP"));
    ScreenshotEachShape("settings_ja");

    // The device's language is still Korean, so Japanese can only come from the stored choice.
    Restart();
    EXPECT_EQ(ActiveLanguage(), "ja") << "The choice outlasts the session";
}

} // namespace
} // namespace Client
