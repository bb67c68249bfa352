#include "client/account/support/help_shift_wrapper.h"
#include "client/account/zelvaro_integration.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/menu_tags.h"
#include "engine/app/service.h"
#include "engine/platform/desktop_partner_accounts.h"
#include "engine/platform/desktop_support_chat.h"
#include "logic/player/player_model.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace testing;
using Engine::Partner::DesktopPartnerAccounts;
using Engine::Partner::Language;
using Engine::Support::DesktopSupportChat;
using Engine::Support::Shown;

using TypedValue = std::pair<std::string, std::string>;

class SupportTest : public GameTest {
protected:
    DesktopSupportChat& Chat() const { return Engine::Service<DesktopSupportChat>(); }
    MenuController& Menus() const { return *MenuController::Instance(); }
    std::pair<std::string, std::string> Field(const std::string& name) const {
        return Chat().LastConfig().CustomIssueFields.at(name);
    }
};

TEST_F(SupportTest, WithoutALanguageTheChatIsInstalledWithNoneAndARequestInstallsItFirst) {
    HelpShiftWrapper::RequestUnreadMessagesCount(true);
    EXPECT_EQ(Chat().NumCountRequests(), 0) << "Not installed yet";
    HelpShiftWrapper::SubmitSaveFiles(/*fromSeparateSupportScene=*/true, HelpShiftWrapper::SupportSceneContext);
    EXPECT_EQ(Chat().NumInstalls(), 1);
    EXPECT_EQ(Chat().Language(), "");
    EXPECT_EQ(Chat().LastShown(), Shown::Conversation);
    EXPECT_THAT(Chat().LastConfig().CustomPlayerData, ElementsAre(Pair("Game saves", "broken")));
    EXPECT_EQ(Field("context"), TypedValue("sl", "support_scene"));
    EXPECT_EQ(Field("level"), TypedValue("n", "-1"));
    HelpShiftWrapper::RefreshLanguage();
    HelpShiftWrapper::Init();
    EXPECT_EQ(Chat().NumInstalls(), 1);
}

TEST_F(SupportTest, TheSettingsOpenTheQuestionsWithThePlayersDetailsAndShowAWaitingMessage) {
    StartGame();
    Chat().SetUnreadCount("2");
    Click("Settings");
    ASSERT_TRUE(StepUntil([this] { return Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    EXPECT_EQ(Chat().Language(), "en");
    EXPECT_FALSE(Engine::IsActive(Find("SupportDot")));

    // The receiver polls every five seconds; a count of support's messages marks the button.
    ASSERT_TRUE(StepUntil([] { return NavigationController::Instance()->IsSupportMessageWaiting(); }, 8));
    PressBackKey();
    Advance(0.6);
    Click("Settings");
    Advance(0.6);
    EXPECT_TRUE(Engine::IsActive(Find("SupportDot")));

    Click("Support");
    EXPECT_FALSE(NavigationController::Instance()->IsSupportMessageWaiting());
    EXPECT_EQ(Chat().LastShown(), Shown::Faqs);
    const auto& data = Chat().LastConfig().CustomPlayerData;
    EXPECT_EQ(data.at("Player level"), std::to_string(Player().PlayerLevel()));
    EXPECT_EQ(data.at("Has used real money"), "false");
    // Offline the device keeps no credentials, and so has no ids to tell.
    EXPECT_FALSE(data.contains("Vantor Player ID"));
    EXPECT_EQ(Field("spender"), TypedValue("b", "false"));
    EXPECT_EQ(Field("game_language"), TypedValue("sl", "English"));
    EXPECT_EQ(Field("context"), TypedValue("sl", "settings"));

    Chat().SetUnreadCount("none");
    NavigationController::Instance()->SetSupportMessageWaiting(false);
    Advance(6);
    EXPECT_FALSE(NavigationController::Instance()->IsSupportMessageWaiting());
}

class PartnerAccountTest : public GameTest {
protected:
    DesktopPartnerAccounts& Sdk() const { return Engine::Service<DesktopPartnerAccounts>(); }
};

TEST_F(PartnerAccountTest, ThePartnersLanguageFallsBackToEnglish) {
    const auto of = [](const char* id) {
        Vantor::LocalizationLanguage language;
        language.LanguageId = Vantor::LanguageId::FromString(id);
        return ToZelvaro(&language);
    };
    EXPECT_EQ(of("pt"), Language::English);
    EXPECT_EQ(of("en"), Language::English);
    EXPECT_EQ(of("de"), Language::German);
    EXPECT_EQ(of("ja"), Language::Japanese);
    EXPECT_EQ(ToZelvaro(nullptr), Language::English);
}

TEST_F(PartnerAccountTest, OneWindowAtATimeBindsTheAccountAndTheNextConnectLogsInWithIt) {
    StartGame();
    ZelvaroIntegration& partner = ZelvaroIntegration::Instance();
    EXPECT_FALSE(ZelvaroIntegration::GetCurrentAccountCredentials());
    Sdk().TellNextChoice(Engine::Partner::WindowChoice::Dismiss);
    partner.ShowZelvaroLoginWindow();
    partner.ShowZelvaroLoginWindow();
    EXPECT_EQ(Sdk().NumWindowsOpened(), 1);
    ASSERT_TRUE(StepUntil([&] { return !partner.IsWindowOpen(); }));

    partner.ShowZelvaroLoginWindow();
    EXPECT_EQ(Sdk().NumWindowsOpened(), 2);
    ASSERT_TRUE(StepUntil([&] { return !partner.IsWindowOpen(); }));
    EXPECT_EQ(Sdk().LastBindingAnswer(), "bound");
    EXPECT_TRUE(ZelvaroIntegration::GetCurrentAccountCredentials());
    EXPECT_TRUE(Sdk().SfxEnabled());
}

TEST_F(PartnerAccountTest, ALogOutInTheWindowEndsTheSessionAndTheGameComesBack) {
    StartGame();
    Sdk().TellNextChoice(Engine::Partner::WindowChoice::LogOut);
    ZelvaroIntegration::Instance().ShowZelvaroLoginWindow();
    ASSERT_TRUE(StepUntil([] { return VantorClient::Connection()->Status() != Vantor::ConnectionStatus::Connected; }));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_FALSE(ZelvaroIntegration::GetCurrentAccountCredentials());
}

} // namespace
} // namespace Client
