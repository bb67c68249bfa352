#include "client/account/language/choose_language_popup.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "sdk/connection/localization/localization_manager.h"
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

    void OpenLanguages() {
        Click("Settings");
        ASSERT_TRUE(StepUntil([this] { return !Menus().IsInTransition() && Menus().HasMenuOpen(); }));
        Click("Language");
        ASSERT_TRUE(StepUntil([this] {
            return Menus().OpenMenuTag() == MenuTags::chooseLanguagePopupMenuTag && !Menus().IsInTransition();
        }));
    }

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
    // Only the languages that have every text are offered, in the table's order and by its places in it; the table's
    // others have no texts to switch to.
    const std::vector<std::string> names = ButtonNames();
    EXPECT_THAT(names, ElementsAre("Language_0", "Language_2", "Language_6"));
    EXPECT_EQ(Find("Language_2")->property("text").toString(), "Deutsch");
    Screenshot("choose_language_popup");

    PressBackKey();
    Advance(0.6);
    Click("Language");
    Advance(0.6);
    EXPECT_EQ(ButtonNames(), names) << "A second opening adds no buttons";

    Click("Language_2");
    ASSERT_TRUE(StepUntil([this] { return VantorClient::PlayerModel() && ActiveLanguage() == "de"; }, 30));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_EQ(LocMan::Get("Settings_Title"), "Einstellungen");
    Click("Settings");
    Advance(0.8);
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

TEST_F(LanguageTest, ALanguageChosenWhileTheBoardComesOrGoesRebuildsTheGameInIt) {
    StartGame();
    int round = 0;
    for (const bool closing : {false, true}) {
        for (int frames = 0; frames < 48; frames += 4) {
            SCOPED_TRACE(testing::Message() << (closing ? "closing" : "opening") << " after " << frames);
            const char* id = ++round % 2 ? "de" : "en";
            Click("Garage");
            if (closing) {
                ASSERT_TRUE(StepUntil([] { return NavigationController::Instance()->BoardIsVisible(); }));
                Advance(1);
                Click("Back");
            }
            Step(frames);
            Vantor::VantorLocalizationManager& localization = Vantor::VantorSDK::LocalizationManager();
            const Vantor::LanguageId language = Vantor::LanguageId::FromString(id);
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

} // namespace
} // namespace Client
