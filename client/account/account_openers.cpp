#include "client/account/account_openers.h"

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
    ReloadGame();
}

void CancelDeletion() {
    VantorClient::MessageDispatcher()->SendMessage(MakeShared<PlayerCancelScheduledDeletionRequest>());
}

std::string DescribeDeletion(const GameLogic::PlayerModel& player) {
    const VantDuration remaining = player.ScheduledForDeletionAt - player.CurrentTime();
    if (remaining < VantDuration::Zero) return LocMan::Get("Account_Delete_Pending_Text");
    return LocMan::GetFormatted("Account_Delete_Schedule_TimeInfo_Param0", LocMan::GetFormattedDeltaTime(remaining));
}

} // namespace

void ShowSignedOutMessage(MenuController& menus) {
    ShowConnectionErrorMessage(menus, LocMan::Get("SignedOut_Title"), LocMan::Get("SignedOut_Description"),
                               LocMan::Get("SignedOut_Button"), PlayAsGuest);
}

void ShowAccountDeleteScheduledPopup(MenuController& menus, bool fromGameLoading) {
    const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
    const auto show = [&](std::string_view buttonKey, std::function<void()> action) {
        ShowConnectionErrorMessage(menus, LocMan::Get("Account_Delete_Title"), DescribeDeletion(player),
                                   LocMan::Get(buttonKey), std::move(action));
    };

    if (!fromGameLoading) return show("ShopWarningOrError_Ok", ReloadGame);
    if (player.DeletionStatus == PlayerDeletionStatus::ScheduledByUser) {
        return show("Account_Delete_Cancel_Button", CancelDeletion);
    }
    show("Network_Issue_Button", ReloadGame);
}

} // namespace Client
