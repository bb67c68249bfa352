#include "client/account/account_services.h"

#include "client/account/settings/settings_popup.h"
#include "client/account/sign_in/facebook_login_manager.h"
#include "client/account/sign_in/social_conflict_popups.h"
#include "client/app/session/social_sign_in.h"
#include "client/ui/hud/hud_button_taps.h"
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

} // namespace Client
