#include "client/account/zelvaro_integration.h"

#include "client/account/account_openers.h"
#include "client/app/session/reconnect_states.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "sdk/connection/messages/social_authentication_claims.h"
#include "sdk/connection/supervisor/vantor_connection.h"

namespace Client {

using namespace Vantor;

bool ZelvaroIntegration::CheckAuthentication() {
    return false;
}

Shared<const SocialAuthenticationClaimBase> ZelvaroIntegration::GetCurrentAccountCredentials() {
    return nullptr;
}

void ZelvaroIntegration::LoginFailed() {
    VantorClient::Connection()->CloseWithError(/*flushEnqueuedMessages=*/true,
                                               MakeShared<SocialAuthenticateMustReconnectState>());
}

void ZelvaroIntegration::ShowZelvaroLoginWindow() {
    if (_windowStack) return;

    MenuController* menus = MenuController::Instance();
    _windowStack = menus;
    ShowSignedOutMessage(*menus);
}

} // namespace Client
