#include "client/account/account_services.h"

#include "client/account/settings/settings_popup.h"
#include "client/account/sign_in/facebook_login_manager.h"
#include "client/account/sign_in/social_conflict_popup.h"
#include "client/app/session/session_rebuild.h"
#include "client/app/session/social_sign_in.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/navigation/hud_button_taps.h"
#include "client/ui/popups/menu_controller.h"

namespace Client {

namespace {

void OpenSettings(QQuickItem&) {
    ShowSettingsPopupMenu(*MenuController::Instance());
}

constexpr HudButtonTap Buttons[] = {{"Settings", HudTap::WithoutPopup, &OpenSettings}};

} // namespace

void AccountServices::Awake() {
    // The Facebook SDK starts with the scene, so that it is ready by the time the player asks for it.
    FacebookLoginManager::Instance();
    _subscriptions += HudButtonTaps::Register(Buttons);
    _subscriptions += SocialSignIn::Instance().ConflictFound.Subscribe([](const SocialAuthConflict& conflict) {
        if (MenuController* menus = MenuController::Instance()) ShowSocialLoginSelectGameStateMessage(*menus, conflict);
    });
}

void AccountServices::Start() {
    // The language is chosen in the settings, and the player goes on there, in the new one.
    if (SessionRebuild::Instance().IsRebuild()) StartRoutine(ReopenSettings());
}

Engine::Routine AccountServices::ReopenSettings() {
    co_await Engine::WaitUntil([] {
        const MenuController* menus = MenuController::Instance();
        return VantorClient::PlayerModel() && menus && !menus->HasMenuOpen() && !menus->IsInTransition();
    });
    ShowSettingsPopupMenu(*MenuController::Instance());
}

} // namespace Client
