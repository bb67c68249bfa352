// The messages about the connection, the client's version and signing in, and the question before the game is left.
// All are shown by the generic popup.
#pragma once

#include <functional>
#include <string>

#include "logic/vocabulary.h"

namespace Vantor {
enum class AuthenticationPlatform : int32_t;
struct AuthenticationKey;
} // namespace Vantor

namespace Client {

class MenuController;

// The player cannot close these two: their action must leave the scene. The texts are already translated.
void ShowConnectionErrorMessage(MenuController& menus, std::string title, std::string description,
                                std::string buttonText, std::function<void()> positiveAction,
                                std::function<std::string()> getLivingError = {});
void ShowGoToAppStoreOrGooglePlayMessage(MenuController& menus, std::string title, std::string description,
                                         std::string buttonText, std::function<void()> positiveAction);

/// Asks whether to leave the game; its button quits, and a close, the back key or a tap beside it stays.
void AskBeforeQuitting(MenuController& menus);

/// Counts whole minutes from the player's logic time to the break that the server has announced.
void ShowMaintenanceModeUpcomingPopupMenu(MenuController& menus);
void ShowMaintenanceModeUpcomingPopupMenu(MenuController& menus, Vantor::VantDuration timeLeft);

/// Also tells analytics of the new way to sign in.
void ShowSocialLoginSuccessMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                                   const Vantor::AuthenticationKey& attached);
void ShowSocialLoginFailedMessage(MenuController& menus, std::string_view error);
/// That the device has no sign-in with the platform: no failure, so no word of trying again.
void ShowSocialLoginUnavailableMessage(MenuController& menus, Vantor::AuthenticationPlatform platform);
void ShowSocialLoginAlreadyLoggedInMessage(MenuController& menus, Vantor::AuthenticationPlatform platform);

/// Whether the game config asks the players of this device's store to update from this version.
bool ShouldShowUpdateSuggestion(const GameLogic::SharedGameConfig& config);

} // namespace Client
