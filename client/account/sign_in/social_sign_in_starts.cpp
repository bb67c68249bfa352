/*
 * Carries a sign-in with Apple, Google or Facebook from the button press to the analytics report.
 * The starting functions stop with a message if the platform is attached already, and otherwise
 * pass plain function pointers as callbacks. A good answer becomes a claim for SocialAuthManager;
 * other answers become a message to the player. The callbacks receive no menu controller, so they
 * look it up when they run, and without one they skip the message but still report.
 */
#include "client/account/sign_in/social_sign_in_starts.h"

#include "client/account/sign_in/facebook_login_manager.h"
#include "client/account/sign_in/social_auth_manager.h"
#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"
#include "sdk/connection/messages/social_authentication_claims.h"

namespace Client::SocialSignInStarts {

using namespace Vantor;

namespace {

// Fixed statuses for analytics. Where a platform gives an error text, that text is sent as the
// status instead.
constexpr std::string_view Success = "success";
constexpr std::string_view IdOrTokenMissing = "id_or_token_miss";

void Report(AuthenticationPlatform platform, std::string_view status) {
    GenericAnalyticsExtensions::AuthMethodAttached(Analytics(), platform, status);
}

// The same text serves twice: the player sees it in the failure message and analytics receives it
// as the status. For a cancelled Facebook login that is the text of "Login_Cancelled".
void Fail(AuthenticationPlatform platform, const std::string& error) {
    if (MenuController* menus = MenuController::Instance()) ShowSocialLoginFailedMessage(*menus, error);
    Report(platform, error);
}

/// True when the platform is attached, after telling the player so.
bool AlreadyAttached(MenuController& menus, const GameLogic::PlayerModel& player, AuthenticationPlatform platform) {
    if (!IsAttached(player, platform)) return false;
    ShowSocialLoginAlreadyLoggedInMessage(menus, platform);
    return true;
}

} // namespace

bool IsAttached(const GameLogic::PlayerModel& player, AuthenticationPlatform platform) {
    // The scan compares the key's Platform alone, so one entry for the platform is enough,
    // whatever else its key holds.
    for (const auto& [key, entry] : player.AttachedAuthMethods) {
        if (key.Platform == platform) return true;
    }
    return false;
}

void SignInWithApple(MenuController& menus, const GameLogic::PlayerModel& player) {
    if (AlreadyAttached(menus, player, AuthenticationPlatform::SignInWithApple)) return;
    Engine::SignIn::AppleSignIn().Login(&OnLogin);
}

void GoogleSignIn(MenuController& menus, const GameLogic::PlayerModel& player) {
    if (AlreadyAttached(menus, player, AuthenticationPlatform::GoogleSignIn)) return;
    GoogleSignInManager::Instance().DoProperGoogleSignIn(&GoogleSuccess, &GoogleFail);
}

void FacebookLogin(MenuController& menus, const GameLogic::PlayerModel& player) {
    if (AlreadyAttached(menus, player, AuthenticationPlatform::FacebookLogin)) return;
    FacebookLoginManager::Instance().StartLogin(&FacebookSuccess, &FacebookFail, &FacebookUnavailable);
}

void OnLogin(const Engine::SignIn::AppleSignInResult& result) {
    constexpr AuthenticationPlatform Apple = AuthenticationPlatform::SignInWithApple;
    // The error is tested before the id and token, so an answer that has an error and empty fields
    // is reported with its own text and not as missing data.
    if (!result.Error.empty()) return Fail(Apple, result.Error);
    if (result.UserId.empty() || result.IdentityToken.empty()) {
        if (MenuController* menus = MenuController::Instance()) {
            ShowSocialLoginFailedMessage(*menus, LocMan::Get("Missing_data"));
        }
        return Report(Apple, IdOrTokenMissing);
    }

    SocialAuthManager::Instance().StartValidation(
        MakeShared<SocialAuthenticationClaimSignInWithApple>(result.UserId, result.IdentityToken));
    // This status means that the platform delivered an id and a token and that the claim was
    // handed over. StartValidation returns before the server has answered, so the server's verdict
    // is not part of it.
    Report(Apple, Success);
}

void GoogleSuccess(const std::string& userAndToken) {
    constexpr AuthenticationPlatform Google = AuthenticationPlatform::GoogleSignIn;
    // A text without a tab carries no token: it is treated as Apple's answer without one.
    const std::size_t tab = userAndToken.find('\t');
    if (tab == std::string::npos) {
        if (MenuController* menus = MenuController::Instance()) {
            ShowSocialLoginFailedMessage(*menus, LocMan::Get("Missing_data"));
        }
        return Report(Google, IdOrTokenMissing);
    }

    // The first tab splits the text: for "42", a tab and "abc", `tab` is 2, the id is "42" and the
    // token is "abc". The `+ 1` skips the tab itself, and a further tab would stay in the token.
    SocialAuthManager::Instance().StartValidation(
        MakeShared<SocialAuthenticationClaimGoogleSignIn>(userAndToken.substr(0, tab), userAndToken.substr(tab + 1)));
    Report(Google, Success);
}

void GoogleFail(const std::string& error) {
    Fail(AuthenticationPlatform::GoogleSignIn, error);
}

void FacebookSuccess(const std::string& userId, const std::string& accessToken) {
    SocialAuthManager::Instance().StartValidation(
        MakeShared<SocialAuthenticationClaimFacebookLogin>(userId, accessToken));
    Report(AuthenticationPlatform::FacebookLogin, Success);
}

void FacebookFail(const std::string& error) {
    Fail(AuthenticationPlatform::FacebookLogin, error);
}

// Does not go through Fail, because the player gets the unavailable message in place of the
// failure one. The analytics status is the text that LocMan gives for that case.
void FacebookUnavailable() {
    constexpr AuthenticationPlatform Facebook = AuthenticationPlatform::FacebookLogin;
    if (MenuController* menus = MenuController::Instance()) ShowSocialLoginUnavailableMessage(*menus, Facebook);
    Report(Facebook, LocMan::GetSocialLoginUnavailable(Facebook));
}

} // namespace Client::SocialSignInStarts
