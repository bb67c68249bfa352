/*
 * Turns the state of the player, the session and the boards into switches on the indicators,
 * labels and buttons of the scene. The to-do badge is polled every frame and so keeps a cached
 * result, guarded by the session, its action count and a stale flag. The other signals are worked
 * out when they are triggered, from `HudRules` and a few flags kept here.
 */
#include "client/ui/hud/hud_badges.h"

#include "client/app/session/player_client_context.h"
#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/ui/hud/hud_buttons.h"
#include "client/ui/popups/openers/message_openers.h"
#include "logic/player/player_model.h"
#include "sdk/connection/runtime/vantor_sdk.h"

namespace Client {

using namespace GameLogic;

void HudBadges::UpdateToDoBadges(const PlayerModel& player) {
    if (!_scene.redDotNumberIndicator) return;

    const HotspotController* hotspots = HotspotController::Instance();
    // Stores whether the map is missing and compares that with the previous answer. It has a
    // statement of its own so that the `||` below cannot skip the store.
    const bool mapChanged = std::exchange(_toDoCountsMergeGoals, !hotspots) != !hotspots;
    if (ToDoBoardsMayHaveChanged() || mapChanged) {
        _eventsToDo = HudRules::EventsToDoBadgeOf(player);
        _ruleMergeGoals = hotspots ? 0 : HudRules::CountCompletableMergeGoals(player);
    }
    // The map's controller keeps its count up to date itself, also on its own transitions, so it is asked each time.
    HudRules::ToDoBadge badge = _eventsToDo;
    // `badge` is a copy, so the cache does not grow from frame to frame: 2 goals from events and 3
    // from the map give 5 every time, not 5 and then 8.
    badge.Goals += hotspots ? hotspots->GetCompletableMergeGoalsAmount() : _ruleMergeGoals;
    _scene.redDotNumberIndicator->SetValue(badge.Goals);
    if (_scene.todoRedDotIndicator) _scene.todoRedDotIndicator->SetOn(badge.ShowsDot());
}

bool HudBadges::ToDoBoardsMayHaveChanged() {
    const auto* context = dynamic_cast<const PlayerClientContext*>(VantorClient::PlayerContext().Get());
    // Without the game's own context there is no count of actions to go by.
    const int64_t actions = context ? context->ActionsExecuted() : _toDoActions + 1;
    // The exchange comes first so that the stale flag is cleared whichever condition holds.
    // Without a context the count is one more than the stored one, so each call reports a change.
    const bool changed = std::exchange(_toDoIsStale, false) || context != _toDoSession || actions != _toDoActions;
    _toDoSession = context;
    _toDoActions = actions;
    return changed;
}

void HudBadges::UpdateEventTimers() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const auto texts = player ? HudRules::StoryEventTextsOf(*player) : std::nullopt;
    // Without texts the labels keep what they last showed; hiding them is left to `HudButtons`.
    if (!texts) return;

    if (_scene.timedEventTimeLeftText) _scene.timedEventTimeLeftText->SetText(texts->TimeLeft);
    if (_scene.eventBoardTimedEventTimeLeftText) _scene.eventBoardTimedEventTimeLeftText->SetText(texts->TimeLeft);
    if (_scene.eventLevelText) _scene.eventLevelText->SetText(texts->Level);
}

void HudBadges::OnMaintenanceModeChanged() {
    using Status = MaintenanceModeState::ScheduleStatus;
    const Status status = VantorSDK::MaintenanceMode().Status;
    // An ongoing break leaves both the flag and the button as they were.
    if (status == Status::Ongoing) return;

    _isMaintenanceButtonVisible = status == Status::Upcoming;
    RecheckMaintenanceButtonVisibility();
}

void HudBadges::RecheckMaintenanceButtonVisibility() {
    if (_isMaintenanceButtonVisible && !EngineBoardController::Instance()->BoardIsVisible()) {
        _scene.maintenanceUpcomingButton->Show(true);
    } else {
        _scene.maintenanceUpcomingButton->Hide(true);
    }
}

void HudBadges::SetMergeGridShopButtonVisible(bool visible) {
    // Has to be set before `OffersRotated` runs below, since the rule for shop news reads it.
    _isShopButtonUsable = visible;
    HudButtons::SetShown(_scene.mergeGridShopButton, visible);
    if (visible) {
        OffersRotated();
    } else {
        SetShopRedDotIndicator(false);
    }
}

void HudBadges::OffersRotated() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    if (player && (HudRules::HasUnseenOffers(*player) || ShouldShopRedDotIndicatorBeOn())) SetShopRedDotIndicator(true);
}

// Unseen offers are not asked about here, so a dot that was lit for them alone goes out.
void HudBadges::RecheckShopRedDotIndicator() {
    SetShopRedDotIndicator(ShouldShopRedDotIndicatorBeOn());
}

bool HudBadges::ShouldShopRedDotIndicatorBeOn() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player && _isShopButtonUsable && HudRules::ShopHasNews(*player);
}

void HudBadges::SetShopRedDotIndicator(bool on) {
    if (_scene.shopRedDotIndicator) _scene.shopRedDotIndicator->SetOn(on);
}

void HudBadges::SetSettingsButtonVisible(bool visible) {
    if (!_scene.settingsRedDotIndicator) return;
    // The player is read only if the first two conditions hold, and must exist by then.
    _scene.settingsRedDotIndicator->SetOn(visible && !_hasOpenedSettings &&
                                          ShouldShowUpdateSuggestion(VantorClient::PlayerModel()->Config()));
}

void HudBadges::NoteThatSettingsWereOpened() {
    _hasOpenedSettings = true;
    // The argument does not matter to the dot: with the flag set above, the condition is false and
    // the dot goes off.
    SetSettingsButtonVisible(true);
}

void HudBadges::SetDailyTasksButtonVisible(bool requested) {
    HudButtons::SetActiveIfPresent(_scene.dailyTasksButtonNew,
                                   requested && HudRules::HasDailyTasks(*VantorClient::PlayerModel()));
}

} // namespace Client
