/*
 * Opens the messages for a refused login and for a scheduled deletion. The first passes its button
 * a callback that drops the credentials and reloads the game; the second reads the player model to
 * tell who asked for the deletion.
 */
#include "client/account/account_openers.h"

#include "client/account/terms/terms_openers.h"
#include "client/app/session/main_state_manager.h"
#include "client/ui/popups/openers/message_openers.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/connection/supervisor/vantor_connection.h"
#include "sdk/model/client/player_messages.h"

namespace Client {

using namespace Vantor;

namespace {

void ReloadGame() {
    MainStateManager::Instance()->ReloadGame();
}

void PlayAsGuest() {
    // The connection still holds the credentials that the server has refused.
    VantorClient::Connection()->ForgetCredentials();
    // Comes last, so that the reload starts without the refused credentials.
    ReloadGame();
}

} // namespace

void ShowSignedOutMessage(MenuController& menus) {
    ShowConnectionErrorMessage(menus, LocMan::Get("SignedOut_Title"), LocMan::Get("SignedOut_Description"),
                               LocMan::Get("SignedOut_Button"), PlayAsGuest);
}

void ShowAccountDeleteScheduledPopup(MenuController& menus, bool fromGameLoading) {
    // Any status other than ScheduledByUser counts as not asked for by the player.
    const bool userInitiated = VantorClient::PlayerModel()->DeletionStatus == PlayerDeletionStatus::ScheduledByUser;
    // The three arguments select another overload, so this is no recursion.
    ShowAccountDeleteScheduledPopup(menus, userInitiated, fromGameLoading);
}

} // namespace Client
