/*
 * Builds the menu state of each popup, with the actions its buttons run, and opens it by its tag.
 * The popups know neither the server nor the support chat: they call the functions filled in here,
 * which send a request, open support or reload the game. Both deletion popups need a player model
 * when they open, because they read their times from it.
 */
#include "client/account/terms/terms_openers.h"

#include "client/account/support/help_shift_wrapper.h"
#include "client/account/terms/accept_terms_popup.h"
#include "client/account/terms/account_delete_popup.h"
#include "client/account/terms/terms_popups.h"
#include "client/app/session/main_state_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "logic/actions/story/settings_actions.h"
#include "logic/player/player_model.h"
#include "sdk/connection/supervisor/connection_message_dispatcher.h"
#include "sdk/model/client/player_messages.h"

namespace Client {

using namespace Vantor;

namespace {

/// Sent without waiting for an answer: the server changes the player's state, and the game hears of that.
template <class Request>
void Send() {
    // Each request type makes a plain function of its own, so Send<PlayerScheduleDeletionRequest>
    // fits a popup's action field without a lambda. The dispatcher is fetched at the click, not
    // when the popup opens.
    VantorClient::MessageDispatcher()->SendMessage(MakeShared<Request>());
}

std::function<void()> SupportIn(std::string_view context) {
    // Captures the view, not the characters, so the text must outlive the popup; the context
    // constants passed here last as long as the program.
    return [context] { HelpShiftWrapper::SubmitSaveFiles(/*fromSeparateSupportScene=*/false, context); };
}

} // namespace

void ShowTOSv2PopupMenu(MenuController& menus) {
    // The popup closes before it runs this action, which captures nothing and so depends on no
    // state of the popup.
    menus.Open(MenuTags::acceptTermsMenuTag, AcceptTermsPopupMenuState{[] {
                   StaticActionExecutor::Instance().ExecuteAction(GameLogic::PlayerIdAcceptToSv2());
               }},
               CurrentPopup::HidesFirst);
}

void ShowAccountDeleteConfirmPopup(MenuController& menus) {
    const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
    if (player.DeletionStatus != PlayerDeletionStatus::None) {
        // ScheduledByUser gives true; any other status that reaches this line gives false, and the
        // notice then cannot be closed with the back key.
        const bool userInitiated = player.DeletionStatus == PlayerDeletionStatus::ScheduledByUser;
        return ShowAccountDeleteScheduledPopup(menus, userInitiated, /*fromGameLoading=*/false);
    }

    menus.Open(MenuTags::accountDeleteConfirmPopup,
               AccountDeleteConfirmMenuState{
                   .Player = &player,
                   .ConfirmDeletion = Send<PlayerScheduleDeletionRequest>,
                   .ContactSupport = SupportIn(HelpShiftWrapper::AccountDeleteConfirmContext),
               },
               CurrentPopup::HidesFirst);
}

void ShowAccountDeleteScheduledPopup(MenuController& menus, bool userInitiated, bool fromGameLoading) {
    // The state keeps a plain pointer to the player and does not own the model; the popup
    // dereferences it without a check when it fills its text.
    menus.Open(MenuTags::accountDeleteScheduledPopup,
               AccountDeleteScheduledMenuState{
                   .Player = VantorClient::PlayerModel().Get(),
                   .UserInitiated = userInitiated,
                   .FromGameLoading = fromGameLoading,
                   .CancelDeletionAction = Send<PlayerCancelScheduledDeletionRequest>,
                   .ContactSupportAction = SupportIn(HelpShiftWrapper::AccountDeleteScheduledContext),
                   .DoneAction = [] { MainStateManager::Instance()->ReloadGame(); },
               },
               CurrentPopup::HidesFirst);
}

} // namespace Client
