#include "client/account/language/choose_language_popup.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"
#include "client/ui/texts/loc_man.h"
#include "engine/graphics/label.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace testing;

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
    const std::vector<std::string> names = ButtonNames();
    EXPECT_THAT(names, Contains("Language_0"));
    EXPECT_THAT(names, Contains("Language_2"));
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

} // namespace
} // namespace Client
