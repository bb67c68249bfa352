/*
 * Runs social sign-ins from their entry points, the settings button and the save conflict event,
 * and reads the popup that each one ends in. Missing data, an unavailable platform, a cancelled
 * sign-in and an account already attached all use the same generic popup, so the tests tell them
 * apart by its text. A conflict between two saves takes two popups, a choice and then its
 * confirmation, and the callback hears nothing until the second is confirmed. Clicks inside a
 * popup wait until its tag is the open one and its transition has ended.
 */
#include <QScopeGuard>

#include "client/account/account_popups.h"
#include "client/account/sign_in/social_auth_manager.h"
#include "client/account/sign_in/social_sign_in_starts.h"
#include "client/app/session/social_sign_in.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/service.h"
#include "engine/graphics/label.h"
#include "engine/platform/desktop_sign_in.h"
#include "logic/config/build/text_sheets.h"
#include "sdk/features/localization/localization_language.h"
#include "tests/support/client/game_test.h"

namespace Client {
namespace {

using namespace testing;
using namespace Vantor;
using Engine::SignIn::DesktopSignIn;
using Engine::SignIn::Provider;

class SignInTest : public GameTest {
protected:
    MenuController& Menus() const { return *MenuController::Instance(); }
    DesktopSignIn& Platform() const { return Engine::Service<DesktopSignIn>(); }
    // An absent tag becomes an empty one, so a wait can go on comparing while no menu is open.
    std::string Tag() const { return Menus().OpenMenuTag().value_or(""); }
    std::string Text(const char* name) const { return Find<Engine::Label>(name)->Text().toStdString(); }

    // Steps the game until the popup is open and has stopped moving. The result is false if that
    // does not happen in time, and callers must check it, since the clicks that follow rely on the
    // popup being there.
    [[nodiscard]] bool Shows(std::string_view tag) {
        return StepUntil([this, tag] { return Tag() == tag && !Menus().IsInTransition(); });
    }
};

TEST_F(SignInTest, APlatformsEmptyAnswerIsAFailureToldWithTheMissingData) {
    StartGame();
    // A user id alone is not enough: with an empty token the answer counts as a failure.
    SocialSignInStarts::OnLogin({.UserId = "ann", .IdentityToken = ""});
    ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
    EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginFailure(LocMan::Get("Missing_data")));
    Click("ActionButton");
    Advance(0.6);

    // A Google answer without its tab carries no token.
    SocialSignInStarts::GoogleSuccess("ann-and-no-token");
    ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
    EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginFailure(LocMan::Get("Missing_data")));
}

// A desktop has no Facebook SDK, so the settings offer no Facebook sign-in there. One started all the same tells the
// player only that the sign-in is not available, in every language, with no word of a failure or of trying again
// later, and attaches no account.
TEST_F(SignInTest, WithoutTheFacebookSdkTheSignInSaysOnlyThatItIsUnavailableAndSavesNothingWithAnAccount) {
    StartGame();
    // Looks the popup up again on each call, because a new message is opened for every language
    // below.
    const auto title = [this] {
        return qobject_cast<Engine::Label*>(Find("GenericPopup")->property("titleLabel").value<QObject*>())
            ->Text()
            .toStdString();
    };
    SocialSignInStarts::FacebookLogin(Menus(), Player());
    ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
    // The English words are written out here, which pins the wording itself. The loop below can
    // only compare with what LocMan returns for each key.
    EXPECT_EQ(title(), "Sign-in not available");
    EXPECT_EQ(Text("Description"), "Signing in with Facebook is not available on this device for now.");
    // Leaves two seconds in which a late answer could still attach an account.
    Advance(2);
    EXPECT_EQ(Player().AttachedAuthMethods.Count(), 0);
    Click("ActionButton");
    ASSERT_TRUE(StepUntil([this] { return !Menus().HasMenuOpen() && !Menus().IsInTransition(); }));

    // The first text sheet is taken to be the English one.
    const auto english =
        Vantor::MakeShared<LocalizationLanguage>(GameLogic::ReadTextSheets(VELLMOOR_SOURCE_DIR "/content/texts").at(0));
    // A failed ASSERT returns from the test at once, so a guard puts English back on that path
    // too.
    const auto backToEnglish = qScopeGuard([&] { LocMan::UseLanguage(english); });
    for (const LocalizationLanguage& language : GameLogic::ReadTextSheets(VELLMOOR_SOURCE_DIR "/content/texts")) {
        SCOPED_TRACE(language.LanguageId.ToString());
        LocMan::UseLanguage(Vantor::MakeShared<LocalizationLanguage>(language));
        SocialSignInStarts::FacebookLogin(Menus(), Player());
        ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
        EXPECT_EQ(title(), LocMan::Get("LoginUnavailable_Title"));
        EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginUnavailable(AuthenticationPlatform::FacebookLogin));
        // Each sheet is free to hold the same words under both keys. These two checks catch a
        // language whose text for an unavailable sign-in repeats the one for a failure.
        EXPECT_THAT(Text("Description"), Not(HasSubstr(LocMan::Get("LoginFailure_Description"))));
        EXPECT_NE(title(), LocMan::Get("LoginFailure_Title"));
        Click("ActionButton");
        // Every turn opens a popup with the same tag, so the old one must be gone first, or the
        // next wait could be met by the previous language's message.
        ASSERT_TRUE(StepUntil([this] { return !Menus().HasMenuOpen() && !Menus().IsInTransition(); }));
    }
}

TEST_F(SignInTest, ACancelledFacebookLogInIsToldAndAnAttachedPlatformStartsNoSignIn) {
    // A new player is offered the Facebook button only where the platform can sign in, so without
    // this there would be nothing to click.
    Platform().SetAvailable(true);
    StartGame();
    Platform().Outcomes(Provider::Facebook).TellNext(Engine::ServiceOutcome::Cancel);
    Click("Settings");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));
    Click("FacebookLogin");
    ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
    EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginFailure(LocMan::Get("Login_Cancelled")));
    Click("ActionButton");
    ASSERT_TRUE(Shows(MenuTags::settingsPopupMenuTag));

    // Attached straight to the player's model while the settings are open, with no sign-in behind
    // it.
    Player().AttachedAuthMethods.Add({AuthenticationPlatform::FacebookLogin, "facebook.ann"}, {});
    // The cancelled sign-in above has already been started, so the check is that this count does
    // not grow.
    const int started = Platform().NumSignInsStarted();
    Click("FacebookLogin");
    ASSERT_TRUE(Shows(MenuTags::genericPopupMenuTag));
    EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginAlreadyLogged(AuthenticationPlatform::FacebookLogin));
    EXPECT_EQ(Platform().NumSignInsStarted(), started);
}

TEST_F(SignInTest, BothSavesAreShownAndOnlyTheConfirmationTellsTheChoice) {
    StartGame();
    std::vector<bool> told;
    // Raises the conflict directly, with 3 for the current save and 9 for the remote one. The
    // callback records each answer it gets, so the test can tell no answer from a wrong one.
    SocialSignIn::Instance().ConflictFound.Invoke({3, 9, [&](bool useRemote) { told.push_back(useRemote); }});
    ASSERT_TRUE(Shows(MenuTags::socialAuthConflictPopupMenuTag));
    // Both saves have a label named Save, so each search starts from the parent of that save's own
    // button.
    EXPECT_EQ(Find("SelectCurrent")->parentItem()->findChild<Engine::Label*>("Save")->Text().toStdString(),
              LocMan::FormatPlayerSaveText(true, 3));
    EXPECT_EQ(Find("SelectRemote")->parentItem()->findChild<Engine::Label*>("Save")->Text().toStdString(),
              LocMan::FormatPlayerSaveText(false, 9));
    Screenshot("social_conflict_popup");

    Click("SelectRemote");
    ASSERT_TRUE(Shows(MenuTags::socialAuthConfirmPopupMenuTag));
    EXPECT_EQ(Text("Description"), LocMan::GetSocialLoginConfirmDescription(false, 9));
    // Backing out of the confirmation must drop the choice of the remote save without telling
    // anyone.
    PressBackKey();
    Advance(0.6);
    EXPECT_THAT(told, IsEmpty());

    SocialSignIn::Instance().ConflictFound.Invoke({3, 9, [&](bool useRemote) { told.push_back(useRemote); }});
    ASSERT_TRUE(Shows(MenuTags::socialAuthConflictPopupMenuTag));
    Click("SelectCurrent");
    ASSERT_TRUE(Shows(MenuTags::socialAuthConfirmPopupMenuTag));
    Click("Confirm");
    Advance(0.6);
    // Exactly one entry shows two things: the choice abandoned earlier never arrived, and the
    // confirmed one, false for the current save, arrived once.
    EXPECT_THAT(told, ElementsAre(false));
    EXPECT_FALSE(Menus().HasMenuOpen());
}

TEST_F(SignInTest, ANullClaimIsRefused) {
    StartGame();
    EXPECT_THROW(SocialAuthManager::Instance().StartValidation(nullptr), ArgumentNullException);
}

} // namespace
} // namespace Client
