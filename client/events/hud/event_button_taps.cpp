/*
 * Chooses what a tap on an event button opens, from the event's visible status and the player's
 * state of it. Both entry points drop the tap when there is no player or a menu is in transition.
 * They then act on the phase, and last of all test whether the event can be resolved, so one tap
 * can ask for two popups. Popups are opened for an event id or a shop state, while the board is
 * entered through the HUD.
 */
#include "client/events/hud/event_button_taps.h"

#include "client/app/session/vantor_client.h"
#include "client/events/event_popup_links.h"
#include "client/events/shop/event_shop_popup.h"
#include "client/ui/navigation/hud.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"

namespace Client::EventButtonTaps {

using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

namespace {

const EventPopupLinks& Links() {
    return EventPopupLinks::Get();
}

// An event that is ending soon is still running, so both statuses lead to the same places.
bool IsRunning(const Status& status) {
    return status.Is<Status::Active>() || status.Is<Status::EndingSoon>();
}

/// Without a reward track on screen, a running event's button leads straight to its board.
void EnterBoard(const BoardEventModel& state, PlayerModel& player) {
    Hud* hud = Hud::Instance();
    if (!hud || !hud->AllowMergeBoardTransition()) return;
    const MergeBoardId board = state.GetBoardIdentifier();
    // The state may name no board, or one that the player does not have; the tap then ends without
    // a transition.
    if (!board || !player.TryGetMergeBoard(board)) return;
    hud->TransitionToMergeBoard(player, board, false);
}

// Once events are unlocked, the tap opens the reward info, or enters the board when no link for
// that popup is set. Before that, only an event with a tease popup reacts.
void OpenRunning(const BoardEventInfo& info, const BoardEventModel& state, MenuController& menus, PlayerModel& player) {
    if (GameEventExtensions::GameEventsUnlocked(player)) {
        if (!Links().BoardEventRewardInfo) return EnterBoard(state, player);
        return EventPopupLinks::Open(Links().BoardEventRewardInfo, "reward info", menus, info.EventId);
    }
    if (info.HasTeasePopup()) EventPopupLinks::Open(Links().BoardEventTease, "tease", menus, info.EventId);
}

} // namespace

void BoardEventButtonPressed(const BoardEventInfo& info) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    MenuController* menus = MenuController::Instance();
    if (!player || menus->IsInTransition()) return;

    const Nullable<Status> status = player->BoardEvents->TryGetVisibleStatus(info, *player);
    const BoardEventModel* state = player->BoardEvents->TryGetState(info);
    // Without a visible status nothing opens, not even the reward claim at the end.
    if (!status) return;

    if (status->Is<Status::InPreview>()) {
        if (info.HasIntroPopup()) EventPopupLinks::Open(Links().BoardEventIntro, "intro", *menus, info.EventId);
    } else if (IsRunning(*status)) {
        if (state) OpenRunning(info, *state, *menus, *player);
    } else if (status->Is<Status::InReview>()) {
        if (state && state->RequestExtension) {
            EventPopupLinks::Open(Links().BoardEventExtension, "extension", *menus, info.EventId);
        }
    }
    // Deliberately outside the chain above: an event in review with both flags set gets the
    // extension popup first and the reward claim after it.
    if (state && state->CanBeResolved) {
        EventPopupLinks::Open(Links().BoardEventRewardClaim, "reward claim", *menus, info.EventId);
    }
}

void ShopEventButtonPressed(const ShopEventInfo& info) {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    MenuController* menus = MenuController::Instance();
    if (!player || menus->IsInTransition()) return;

    const Nullable<Status> status = player->ShopEvents->TryGetVisibleStatus(info, *player);
    const ShopEventModel* state = player->ShopEvents->TryGetState(info);
    // The popup is built from the state, so a running shop event without one opens nothing here,
    // and the preview branch does not take it either.
    if (status && state && (IsRunning(*status) || status->Is<Status::InReview>())) {
        ShowShopEventPopup(*menus, *state);
    } else if (status && status->Is<Status::InPreview>()) {
        for (const auto& hinted : info.HintedBoardEventInfos.OrEmpty()) {
            // Only the first hinted event in preview counts. With A active, B in preview without
            // an intro and C in preview with one, the loop passes A, stops at B and opens nothing.
            if (!GameEventExtensions::IsInPreview(*hinted, *player)) continue;
            if (hinted->HasIntroPopup()) {
                EventPopupLinks::Open(Links().BoardEventIntro, "intro", *menus, hinted->EventId);
            }
            break;
        }
    }
    // Unlike the board event's version, this is reached without a visible status too, so the state
    // alone decides about the end popup.
    if (state && state->CanBeResolved) {
        EventPopupLinks::Open(Links().ShopEventEnd, "shop end", *menus, info.EventId);
    }
}

} // namespace Client::EventButtonTaps
