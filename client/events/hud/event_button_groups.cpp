/*
 * Decides when a board event's HUD button is shown, and passes taps on board and shop event
 * buttons on to EventButtonTaps. UpdateVisibility hands IsShown to the group's ShowIf, which hides
 * the button when there is no player or event and otherwise applies the rule afresh, so no answer
 * is kept between calls.
 */
#include "client/app/session/vantor_client.h"
#include "client/events/hud/board_event_button_group.h"
#include "client/events/hud/event_button_taps.h"
#include "client/events/hud/shop_event_button_group.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

bool BoardEventButtonGroup::IsShown(const BoardEventInfo& info, const PlayerModel& player) {
    const Vantor::Nullable<Status> status = player.BoardEvents->TryGetVisibleStatus(info, player);
    // Comes before the test of the state, so an event without a visible status stays hidden even
    // if it can be resolved.
    if (!status) return false;
    // An event that is owed its end keeps its button in review too: it is the way back to a claim closed unpaid.
    if (const BoardEventModel* state = player.BoardEvents->TryGetState(info); state && state->CanBeResolved) {
        return true;
    }
    // These two phases ignore the shop; only a plainly active event gives way to an active one.
    if (status->Is<Status::EndingSoon>() || status->Is<Status::InPreview>()) return true;
    return status->Is<Status::Active>() && !GameEventExtensions::HasActiveShop(info, player);
}

void BoardEventButtonGroup::UpdateVisibility(Button& button) const {
    ShowIf(button, &IsShown);
}

void BoardEventButtonGroup::Tap(const BoardEventInfo& row) const {
    EventButtonTaps::BoardEventButtonPressed(row);
}

void ShopEventButtonGroup::Tap(const ShopEventInfo& row) const {
    EventButtonTaps::ShopEventButtonPressed(row);
}

} // namespace Client
