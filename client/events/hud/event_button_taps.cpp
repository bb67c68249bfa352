#include "client/events/hud/event_button_taps.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/alert_message.h"
#include "client/ui/texts/loc_man.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"

namespace Client::EventButtonTaps {

using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

namespace {

void Remark(const std::string& text) {
    MessagingController::Instance()->ShowAlertMessage(QString::fromStdString(text));
}

bool IsRunning(const Vantor::Nullable<Status>& status) {
    return status && (status->Is<Status::Active>() || status->Is<Status::EndingSoon>());
}

/// False when the event has no board of its own yet.
bool EnterBoard(const BoardEventInfo& info, PlayerModel& player) {
    const BoardEventModel* state = player.BoardEvents->TryGetState(info);
    if (!state || !state->GetBoardIdentifier() || !player.TryGetMergeBoard(state->GetBoardIdentifier())) return false;

    NavigationController::Instance()->TransitionToMergeBoard(player, state->GetBoardIdentifier(), false);
    return true;
}

void RemarkOnPhase(const Vantor::Nullable<Vantor::VantTime>& startOrEnd, bool inPreview, const PlayerModel& player) {
    if (inPreview && startOrEnd) {
        Remark(LocMan::GetFormatted("EventButton_StartsIn",
                                    LocMan::GetFormattedDeltaTime(*startOrEnd - player.CurrentTime())));
        return;
    }
    Remark(LocMan::Get("EventButton_Ended"));
}

bool MayLeaveTheHouse() {
    return NavigationController::Instance() && NavigationController::AllowMergeBoardTransition();
}

} // namespace

void BoardEventButtonPressed(const BoardEventInfo& info) {
    if (!MayLeaveTheHouse()) return;

    PlayerModel& player = *VantorClient::PlayerModel();
    if (IsRunning(player.BoardEvents->TryGetVisibleStatus(info, player)) && EnterBoard(info, player)) return;

    RemarkOnPhase(GameEventExtensions::GetActivationStartOrEnd(info, player),
                  GameEventExtensions::IsInPreview(info, player), player);
}

void ShopEventButtonPressed(const ShopEventInfo& info) {
    if (!MayLeaveTheHouse()) return;

    PlayerModel& player = *VantorClient::PlayerModel();
    if (IsRunning(player.ShopEvents->TryGetVisibleStatus(info, player))) {
        for (const auto& hinted : info.HintedBoardEventInfos.OrEmpty()) {
            if (IsRunning(player.BoardEvents->TryGetVisibleStatus(*hinted, player)) && EnterBoard(*hinted, player)) {
                return;
            }
        }
    }
    RemarkOnPhase(GameEventExtensions::GetActivationStartOrEnd(info, player),
                  GameEventExtensions::IsInPreview(info, player), player);
}

} // namespace Client::EventButtonTaps
