/*
 * Turns each message into a `GenericPopupMenuState` and opens the generic popup with it. Simple
 * notices go through `ShowNotice`, while messages whose button has an action of its own fill the
 * state themselves. `Open` is called without a choice for the current popup, so that one stays
 * visible unless it hides under others by its own setting. `ShouldShowUpdateSuggestion` opens
 * nothing: it only answers from the config and the device.
 */
#include "client/ui/popups/openers/message_openers.h"

#include <cmath>

#include "client/analytics/analytics_collector.h"
#include "client/analytics/builders/player_analytics.h"
#include "client/app/time/timer.h"
#include "client/ui/popups/generic_popup.h"
#include "client/ui/popups/message_popups.h"
#include "client/ui/texts/loc_man.h"
#include "engine/app/application.h"
#include "engine/platform/device.h"
#include "logic/config/shared_game_config.h"
#include "logic/config/suggested_version.h"
#include "sdk/connection/runtime/vantor_sdk.h"
#include "sdk/connection/supervisor/maintenance_mode_state.h"
#include "sdk/model/player/authentication.h"

namespace Client {

using namespace Vantor;

namespace {

constexpr int64_t SecondsPerMinute = 60;

// Title and button come as text keys, but the description comes translated, because callers first
// work a number, a platform or an error into it.
void ShowNotice(MenuController& menus, std::string_view titleKey, std::string description,
                std::string_view buttonKey = "ShopWarningOrError_Ok") {
    // Filled by position: title, description, button. All three are text, so a swapped pair would
    // still compile.
    GenericPopupMenuState state{LocMan::Get(titleKey), std::move(description), LocMan::Get(buttonKey)};
    menus.Open(MenuTags::genericPopupMenuTag, std::move(state));
}

} // namespace

void ShowConnectionErrorMessage(MenuController& menus, std::string title, std::string description,
                                std::string buttonText, std::function<void()> positiveAction,
                                std::function<std::string()> getLivingError) {
    // With the back key and the close button both off, the popup's own button is the way on, so
    // `positiveAction` should not be empty.
    GenericPopupMenuState state{
        .TitleText = std::move(title),
        .DescriptionText = std::move(description),
        .ButtonText = std::move(buttonText),
        .PositiveAction = std::move(positiveAction),
        .GetLivingError = std::move(getLivingError),
        .DoesSupportHardwareBackButton = false,
        .ShowCloseButton = false,
    };
    // The state travels as a `std::any`, and `PopupBase` accepts only the exact type it was
    // written for, so pass the struct itself and not a pointer or a wrapper.
    menus.Open(MenuTags::genericPopupMenuTag, std::move(state));
}

void ShowGoToAppStoreOrGooglePlayMessage(MenuController& menus, std::string title, std::string description,
                                         std::string buttonText, std::function<void()> positiveAction) {
    // Leaves out `getLivingError`, so the state carries an empty function and the description
    // given here.
    ShowConnectionErrorMessage(menus, std::move(title), std::move(description), std::move(buttonText),
                               std::move(positiveAction));
}

void AskBeforeQuitting(MenuController& menus) {
    GenericPopupMenuState state{LocMan::Get("QuitGame_Title"), LocMan::Get("QuitGame_Description"),
                                LocMan::Get("QuitGame_Button"), [] { Engine::Application::Instance().Quit(); }};
    menus.Open(MenuTags::genericPopupMenuTag, std::move(state));
}

void ShowMaintenanceModeUpcomingPopupMenu(MenuController& menus) {
    // The start is a point in time and the logic time is taken from it, so the result turns
    // negative once the start has passed.
    const VantTime startAt = VantorSDK::MaintenanceMode().MaintenanceStartAt;
    ShowMaintenanceModeUpcomingPopupMenu(menus, startAt - Timer::EstimatedLogicTime());
}

void ShowMaintenanceModeUpcomingPopupMenu(MenuController& menus, VantDuration timeLeft) {
    // Rounds to whole seconds first, then drops the part of a minute. 299.7 seconds become 300 and
    // give 5 minutes, where cutting directly would give 4; 90 seconds give 1, and 59 give 0.
    const int64_t minutes = std::llrint(timeLeft.ToSecondsDouble()) / SecondsPerMinute;
    ShowNotice(menus, "MaintenanceUpcoming_Topic", LocMan::GetFormatted("MaintenanceUpcoming_Description", minutes),
               "MaintenanceUpcoming_Button");
}

void ShowSocialLoginSuccessMessage(MenuController& menus, const GameLogic::PlayerModel& player,
                                   const AuthenticationKey& attached) {
    // Done before the popup is opened, so analytics hears of the sign-in even if the popup cannot
    // be found.
    GenericAnalyticsExtensions::UpdateAuthProperties(Analytics(), player, &attached);
    ShowNotice(menus, "LoginSuccess_Title", LocMan::GetSocialLoginSuccess(attached.Platform));
}

void ShowSocialLoginFailedMessage(MenuController& menus, std::string_view error) {
    ShowNotice(menus, "LoginFailure_Title", LocMan::GetSocialLoginFailure(error));
}

void ShowSocialLoginUnavailableMessage(MenuController& menus, AuthenticationPlatform platform) {
    ShowNotice(menus, "LoginUnavailable_Title", LocMan::GetSocialLoginUnavailable(platform));
}

void ShowSocialLoginAlreadyLoggedInMessage(MenuController& menus, AuthenticationPlatform platform) {
    ShowNotice(menus, "LoginAlreadyLogged_Title", LocMan::GetSocialLoginAlreadyLogged(platform));
}

bool ShouldShowUpdateSuggestion(const GameLogic::SharedGameConfig& config) {
    using enum GameLogic::VersionCheckId;
    const Engine::Device& device = Engine::Device::Current();
    const bool android = device.Platform == Engine::RuntimePlatform::Android;
    // Any platform other than Android, a desktop included, reads the iOS entry.
    const auto* suggested = config.VersionCheck.TryGetValue(android ? SuggestedAndroid : SuggestediOS);
    // A config without an entry for the platform gives null, which counts as no suggestion; the
    // test must stay in front of the call.
    return suggested && suggested->ShouldUserGetUpgradeSuggestion(device.ApplicationVersion);
}

} // namespace Client
