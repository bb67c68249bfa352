/*
 * Covers the support chat and the partner's accounts, each through its desktop service. The
 * support tests read the last configuration sent to the chat: the settings lead to the questions,
 * while the support screen leads to a conversation. An error logged by the service during the
 * start is what brings that screen up. The partner tests queue what the player will choose in the
 * sign-in window before it opens, then step until the window closes or the session changes.
 * Whether ZelvaroIntegration holds credentials afterwards tells if an account is in use.
 */
#include "client/account/account_popups.h"
#include "client/account/sign_in/authentication_popup.h"
#include "client/account/support/help_shift_wrapper.h"
#include "client/account/zelvaro_integration.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/platform/browser.h"
#include "engine/platform/desktop_partner_accounts.h"
#include "engine/platform/desktop_support_chat.h"
#include "engine/scene/scenes.h"
#include "logic/player/player_model.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/core/logging/engine_log.h"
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
    // A field is a pair of a type mark and a value, such as "n" with "-1" for the level. Asking
    // for a name that was not sent throws, which fails the test.
    std::pair<std::string, std::string> Field(const std::string& name) const {
        return Chat().LastConfig().CustomIssueFields.at(name);
    }
};

TEST_F(SupportTest, WithoutALanguageTheChatIsInstalledWithNoneAndARequestInstallsItFirst) {
    // No game is started in this test, so there is neither a language nor a player. Asking for the
    // unread count does not install the chat, whereas submitting the saves below does.
    HelpShiftWrapper::RequestUnreadMessagesCount(true);
    EXPECT_EQ(Chat().NumCountRequests(), 0) << "Not installed yet";
    HelpShiftWrapper::SubmitSaveFiles(/*fromSeparateSupportScene=*/true, HelpShiftWrapper::SupportSceneContext);
    EXPECT_EQ(Chat().NumInstalls(), 1);
    EXPECT_EQ(Chat().Language(), "");
    EXPECT_EQ(Chat().LastShown(), Shown::Conversation);
    EXPECT_THAT(Chat().LastConfig().CustomPlayerData, ElementsAre(Pair("Game saves", "broken")));
    EXPECT_EQ(Field("context"), TypedValue("sl", "support_scene"));
    // With no player to ask, the level is sent as -1.
    EXPECT_EQ(Field("level"), TypedValue("n", "-1"));
    // Neither a language refresh nor another Init may install the chat a second time.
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
    // The unread count is already set, but no poll has fetched it yet.
    EXPECT_FALSE(Engine::IsActive(Find("SupportDot")));

    // The receiver polls every five seconds; a count of support's messages marks the button.
    ASSERT_TRUE(StepUntil([] { return NavigationController::Instance()->IsSupportMessageWaiting(); }, 8));
    // The dot is looked for in newly opened settings, not in the popup that was open when the
    // count arrived.
    PressBackKey();
    Advance(0.6);
    Click("Settings");
    Advance(0.6);
    EXPECT_TRUE(Engine::IsActive(Find("SupportDot")));

    Click("Support");
    // Checked with no step in between: the click itself clears the waiting mark.
    EXPECT_FALSE(NavigationController::Instance()->IsSupportMessageWaiting());
    EXPECT_EQ(Chat().LastShown(), Shown::Faqs);
    const auto& data = Chat().LastConfig().CustomPlayerData;
    EXPECT_EQ(data.at("Player level"), std::to_string(Player().PlayerLevel()));
    EXPECT_EQ(data.at("Has used real money"), "false");
    // Offline the device keeps no credentials, and so has no ids to tell.
    EXPECT_FALSE(data.contains("Vantor Player ID"));
    EXPECT_EQ(Field("spender"), TypedValue("b", "false"));
    // The issue field carries the language's name, while the chat itself is given the code "en".
    EXPECT_EQ(Field("game_language"), TypedValue("sl", "English"));
    EXPECT_EQ(Field("context"), TypedValue("sl", "settings"));

    // A count that is not a number must not mark the button. Six seconds are enough for at least
    // one of the five-second polls to read it.
    Chat().SetUnreadCount("none");
    NavigationController::Instance()->SetSupportMessageWaiting(false);
    Advance(6);
    EXPECT_FALSE(NavigationController::Instance()->IsSupportMessageWaiting());
}

TEST_F(SupportTest, WithNothingToOpenSupportsPagesThePlayerIsToldWhereTheyAre) {
    StartGame();
    Click("Settings");
    ASSERT_TRUE(StepUntil([this] { return Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    Click("Support");
    ASSERT_THAT(OpenedAddresses(), ElementsAre("https://support.vellmoor.example/faq/en"));
    // The page found an opener, so no message covers the settings.
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::settingsPopupMenuTag);

    // An opener that returns false acts as a device with nothing to open the page, and the player
    // is then shown the address in a message.
    Engine::Browser::SetOpener([](const QUrl&) { return false; });
    Click("Support");
    ASSERT_TRUE(StepUntil([this] { return Menus().OpenMenuTag() == MenuTags::genericPopupMenuTag; }, 2));
    Advance(0.6);
    EXPECT_THAT(Find("PopupStack")->findChild<QQuickItem*>("Description")->property("text").toString().toStdString(),
                HasSubstr("https://support.vellmoor.example/faq/en could not be opened."));
    PressBackKey();
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::settingsPopupMenuTag);
}

TEST_F(SupportTest, AFatalErrorOfTheStartLeadsToTheSupportScreenWhichOpensAConversation) {
    LoadStartScene();
    // Two things are needed to leave the start: the entry must be an error, and its text must
    // carry the service's mark. This line has only the mark and the next has only the error, so
    // neither may change the scene.
    Vantor::EngineLog::Write(Vantor::EngineLogType::Warning, "[vantor] A warning moves nothing");
    Vantor::EngineLog::Write(Vantor::EngineLogType::Error, "Nor does an error of no service");
    Advance(0.1);
    EXPECT_NE(Engine::Scenes::CurrentName(), "ContactSupport");
    EXPECT_TRUE(TakeError("Nor does an error"));

    // The mark is wrapped in bold tags here, so it has to be recognised although the message does
    // not begin with it.
    Vantor::EngineLog::Write(Vantor::EngineLogType::Error, "<b>[vantor]</b> The session cannot begin");
    EXPECT_TRUE(TakeError("The session cannot begin"));
    ASSERT_TRUE(StepUntil([] { return Engine::Scenes::CurrentName() == "ContactSupport"; }));
    Advance(0.5);
    EXPECT_EQ(Find("Topic")->property("text").toString().toStdString(), LocMan::Get("ContactSupportTitle"));
    EXPECT_THAT(Find("Description")->property("text").toString().toStdString(),
                StartsWith(LocMan::Get("ContactSupportDescription")));
    // Nothing has been clicked yet, so the chat was installed on the way to this screen and not by
    // its button.
    EXPECT_TRUE(HelpShiftWrapper::IsInstalled());
    ScreenshotEachShape("contact_support");

    Click("ContactSupportButton");
    EXPECT_EQ(Chat().LastShown(), Shown::Conversation);
    EXPECT_THAT(Chat().LastConfig().CustomPlayerData, ElementsAre(Pair("Game saves", "broken")));
    EXPECT_EQ(Field("context"), TypedValue("sl", "support_scene"));
}

TEST_F(SupportTest, TheSupportScreenOfAStartThatLoadedNoTextsUsesTheGamesOwn) {
    LoadStartScene();
    // Takes the loaded texts away before the error is logged, so the support screen has to find
    // its words elsewhere.
    LocMan::UseLanguage(nullptr);
    Vantor::EngineLog::Write(Vantor::EngineLogType::Error, "<b>[vantor]</b> The session cannot begin");
    EXPECT_TRUE(TakeError("The session cannot begin"));
    ASSERT_TRUE(StepUntil([] { return Engine::Scenes::CurrentName() == "ContactSupport"; }));
    Advance(0.5);
    // The expected words are written out, because a comparison with LocMan would not show which
    // texts the screen fell back to.
    EXPECT_EQ(Find("Topic")->property("text").toString(), "Something went wrong");
    EXPECT_EQ(Engine::GetComponentInChildren<Engine::Label>(Find("ContactSupportButton"))->Text(), "Contact support");
}

class PartnerAccountTest : public GameTest {
protected:
    DesktopPartnerAccounts& Sdk() const { return Engine::Service<DesktopPartnerAccounts>(); }
};

TEST_F(PartnerAccountTest, ThePartnersLanguageFallsBackToEnglish) {
    // Sets nothing but the id, so the result can depend on that alone.
    const auto of = [](const char* id) {
        Vantor::LocalizationLanguage language;
        language.LanguageId = Vantor::LanguageId::FromString(id);
        return ToZelvaro(&language);
    };
    // Portuguese is a language the mapping does not carry over, so it ends in English, as a null
    // language does below.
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
    // The choice is queued before the window opens and is used up by it, so the second window
    // further down is not dismissed as well.
    Sdk().TellNextChoice(Engine::Partner::WindowChoice::Dismiss);
    partner.ShowZelvaroLoginWindow();
    // The first window is still open, so this call must do nothing and the count stays at one.
    partner.ShowZelvaroLoginWindow();
    EXPECT_EQ(Sdk().NumWindowsOpened(), 1);
    // A new window can only be asked for once this one has closed, since a call made earlier would
    // be ignored.
    ASSERT_TRUE(StepUntil([&] { return !partner.IsWindowOpen(); }));

    // No choice is queued this time, and the window then goes on to bind the account.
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
    // Waits for the connection to drop first. The main scene is still up at this moment, so going
    // straight to the next line could pass before the log-out had any effect.
    ASSERT_TRUE(StepUntil([] { return VantorClient::Connection()->Status() != Vantor::ConnectionStatus::Connected; }));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_FALSE(ZelvaroIntegration::GetCurrentAccountCredentials());
}

/// The device knows a partner account, and none is signed in: the loading screen asks before it loads.
class PartnerSignInAtStartTest : public PartnerAccountTest {
protected:
    MenuController& Menus() const { return *MenuController::Instance(); }

    void StartAtTheQuestion() {
        // Has to come before the scene loads, because the loading screen puts its question only if
        // the device already knows an account.
        Sdk().AddKnownAccount("known-account");
        LoadStartScene();
        ASSERT_TRUE(StepUntil([this] {
            return Menus().OpenMenuTag() == MenuTags::authenticationPopupMenuTag && !Menus().IsInTransition();
        }));
    }
};

TEST_F(PartnerSignInAtStartTest, AGuestPlaysOnAndTheQuestionCannotBeSetAside) {
    StartAtTheQuestion();
    EXPECT_EQ(Find("AuthenticationPopup")->findChild<QQuickItem*>("Description")->property("text").toString(),
              QString::fromStdString(LocMan::Get("Zelvaro_ID_MessageLoggedOut")));
    // Loading has not begun while the question stands, so its bar stays hidden.
    EXPECT_FALSE(Engine::IsActive(Find("LoadingBar")));
    ScreenshotEachShape("partner_sign_in_question");
    // The back key closes other popups, but this question must be answered, and until then no
    // player is loaded.
    PressBackKey();
    Advance(0.6);
    EXPECT_EQ(Menus().OpenMenuTag(), MenuTags::authenticationPopupMenuTag);
    EXPECT_FALSE(VantorClient::PlayerModel());

    Click("PlayAsGuest");
    // The bar comes back on the click itself, before any time is advanced.
    EXPECT_TRUE(Engine::IsActive(Find("LoadingBar")));
    ASSERT_TRUE(ReachMainScene());
    EXPECT_FALSE(ZelvaroIntegration::GetCurrentAccountCredentials());
}

TEST_F(PartnerSignInAtStartTest, AnAccountPickedInTheWindowIsPlayedAndAClosedWindowAsksAgain) {
    StartAtTheQuestion();
    Sdk().TellNextChoice(Engine::Partner::WindowChoice::Dismiss);
    Click("SignIn");
    // The window is also not open before it has appeared, so the count must show that it did open
    // and has closed since.
    ASSERT_TRUE(
        StepUntil([this] { return Sdk().NumWindowsOpened() == 1 && !ZelvaroIntegration::Instance().IsWindowOpen(); }));
    // Closing the window without an account is no answer: the game goes back to the question and
    // does not start as a guest.
    ASSERT_TRUE(StepUntil(
        [this] { return Menus().OpenMenuTag() == MenuTags::authenticationPopupMenuTag && !Menus().IsInTransition(); }));

    Sdk().TellNextChoice(Engine::Partner::WindowChoice::SwitchAccount);
    Click("SignIn");
    // The credentials come once the window has done its work, and only then is the main scene
    // waited for.
    ASSERT_TRUE(StepUntil([] { return ZelvaroIntegration::GetCurrentAccountCredentials() != nullptr; }));
    ASSERT_TRUE(ReachMainScene());
    // One window was dismissed and one picked the account, so reaching the game opened no third.
    EXPECT_EQ(Sdk().NumWindowsOpened(), 2);
    // Changing accounts during the start must not be left behind as an error.
    EXPECT_FALSE(MainStateManager::Instance()->ErrorState().HasError());
}

TEST_F(PartnerAccountTest, TheSignInErrorPopupOpensOnceAndLeadsToTheWindow) {
    StartGame();
    MenuController& menus = *MenuController::Instance();
    ShowAuthenticationErrorPopupMenu(menus);
    // Called again before any time passes, while the first popup is still opening. If both were to
    // open, the single back key at the end would leave one of them up.
    ShowAuthenticationErrorPopupMenu(menus);
    Advance(0.6);
    EXPECT_EQ(menus.OpenMenuTag(), MenuTags::authenticationErrorPopupMenuTag);
    Screenshot("partner_sign_in_error");
    Click("SignIn");
    // The window opens on the click, with no step needed.
    EXPECT_EQ(Sdk().NumWindowsOpened(), 1);
    PressBackKey();
    Advance(0.6);
    EXPECT_FALSE(menus.HasMenuOpen()) << "One popup, which the back key closes";
}

} // namespace
} // namespace Client
