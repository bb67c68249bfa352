/*
 * Supplies the rules by which the HUD buttons of garage clean-ups show, carry a dot and answer a
 * tap. The manager names the visible events and tells whether the feature is unlocked, and the
 * group then narrows this down with `IsShown`. The rules for showing and for the dot are static
 * and read only the event's info and the player, so they give the current answer whenever they are
 * asked.
 */
#include "client/events/cleanup/garage_cleanup_event_button_group.h"

#include "client/app/session/vantor_client.h"
#include "client/events/cleanup/garage_cleanup_openers.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace GameLogic;
using Status = Vantor::VantActivableVisibleStatus;

GarageCleanupEventManager::Rows GarageCleanupEventManager::VisibleSet(const PlayerModel& player) const {
    return GameEventExtensions::GetVisibleGarageCleanupEvents(player).ToVector();
}

bool GarageCleanupEventManager::EventsVisible(const PlayerModel& player) const {
    return PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player);
}

bool GarageCleanupEventButtonGroup::IsShown(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    const Vantor::Nullable<Status> status = player.GarageCleanupEvents->TryGetVisibleStatus(info, player);
    if (!status) return false;
    // Having a visible status is not enough: one other than these three hides the button.
    if (!status->Is<Status::Active>() && !status->Is<Status::EndingSoon>() && !status->Is<Status::InPreview>()) {
        return false;
    }
    const GarageCleanupEventModel* state = player.GarageCleanupEvents->TryGetState(info);
    if (!state) return false;
    // With three levels, an event at level 0 or 1 shows however full its card is. At level 2 the
    // first test fails (3 < 3), so the button stays only until the card is filled.
    return state->Level + 1 < info.LevelCount() || !state->IsFilled();
}

bool GarageCleanupEventButtonGroup::HasSomethingToDo(const GarageCleanupEventInfo& info, const PlayerModel& player) {
    const GarageCleanupEventModel* state = player.GarageCleanupEvents->TryGetState(info);
    if (!state) return false;
    return !state->LevelStarted || !state->SpawnerItemClaimed || GarageCleanupEventModel::CanFillAnySlot(player);
}

void GarageCleanupEventButtonGroup::UpdateVisibility(Button& button) const {
    ShowIf(button, &IsShown);
}

std::function<bool(const PlayerModel&)> GarageCleanupEventButtonGroup::SomethingToDo(const Row& row) const {
    // Captures a copy of the row, since the function is used after this call has returned.
    return [row](const PlayerModel& player) { return HasSomethingToDo(*row, player); };
}

void GarageCleanupEventButtonGroup::Tap(const GarageCleanupEventInfo& row) const {
    const Vantor::Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // The button also shows for an event in preview, so the tap has to check for itself that the
    // event is active.
    if (!player || !player->GarageCleanupEvents->IsActive(row.ActivableId(), *player)) return;

    ShowGarageCleanupEventPopup(*MenuController::Instance(), GarageCleanupSource::Hud);
}

} // namespace Client
