// The settings' three sign-in buttons: each starts its platform's sign-in, unless the player has that platform
// attached already, turns the platform's answer into a claim for the server, and reports how it went to analytics.
// Failures and cancellations reach the player as the failure message with the platform's text; a sign-in that the
// device does not have is told as not available, with nothing to try again.
#pragma once

#include <string>

#include "engine/platform/social_sign_in.h"
#include "sdk/model/player/authentication.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class MenuController;

namespace SocialSignInStarts {

void SignInWithApple(MenuController& menus, const GameLogic::PlayerModel& player);
void GoogleSignIn(MenuController& menus, const GameLogic::PlayerModel& player);
void FacebookLogin(MenuController& menus, const GameLogic::PlayerModel& player);

// The platforms' answers.
void OnLogin(const Engine::SignIn::AppleSignInResult& result);
/// The text is the user id, a tab character and the id token.
void GoogleSuccess(const std::string& userAndToken);
void GoogleFail(const std::string& error);
void FacebookSuccess(const std::string& userId, const std::string& accessToken);
void FacebookFail(const std::string& error);
/// The device has no Facebook sign-in.
void FacebookUnavailable();

bool IsAttached(const GameLogic::PlayerModel& player, Vantor::AuthenticationPlatform platform);

} // namespace SocialSignInStarts
} // namespace Client
