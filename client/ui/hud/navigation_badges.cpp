// The dots, counters and countdowns on the navigation's buttons.
#include "client/app/session/vantor_client.h"
#include "client/ui/hud/hud_rules.h"
#include "client/ui/hud/navigation_controller.h"
#include "client/ui/popups/openers/message_openers.h"
#include "logic/player/player_model.h"
#include "sdk/connection/runtime/vantor_sdk.h"

namespace Client {

using namespace GameLogic;

void NavigationController::UpdateToDoBadges(const PlayerModel& player) {
    // The dot depends on the counter: without the counter neither of them is updated.
    if (!_redDotNumberIndicator) return;

    const HudRules::ToDoBadge badge = HudRules::ToDoBadgeOf(player);
    _redDotNumberIndicator->SetValue(badge.Goals);
    // Two goals and an unseen event put 2 on the counter and the dot off; with no goals the same
    // event lights the dot.
    if (_todoRedDotIndicator) _todoRedDotIndicator->SetOn(badge.ShowsDot());
}

void NavigationController::UpdateEventTimers() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    const auto texts = player ? HudRules::StoryEventTextsOf(*player) : std::nullopt;
    // Without a player or a story event the labels are left with their last texts, not cleared.
    if (!texts) return;

    if (_timedEventTimeLeftText) _timedEventTimeLeftText->SetText(texts->TimeLeft);
    if (_eventBoardTimedEventTimeLeftText) _eventBoardTimedEventTimeLeftText->SetText(texts->TimeLeft);
    if (_eventLevelText) _eventLevelText->SetText(texts->Level);
}

void NavigationController::OnMaintenanceModeChanged() {
    using Status = MaintenanceModeState::ScheduleStatus;
    const Status status = VantorSDK::MaintenanceMode().Status;
    // Ongoing maintenance changes neither the flag nor the button.
    if (status == Status::Ongoing) return;

    // Kept in a field because the layouts ask again when the view changes, with no new status to
    // go by.
    _isMaintenanceButtonVisible = status == Status::Upcoming;
    RecheckMaintenanceButtonVisibility();
}

void NavigationController::RecheckMaintenanceButtonVisibility() {
    // On a board the button is hidden but the flag stays, so it can return with the house view.
    if (_isMaintenanceButtonVisible && !BoardIsVisible()) {
        _maintenanceUpcomingButton->Show(true);
    } else {
        _maintenanceUpcomingButton->Hide(true);
    }
}

void NavigationController::OffersRotated() {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // This can only light the dot, never put it out. RecheckShopRedDotIndicator does both, but
    // goes by shop news alone and not by unseen offers.
    if (player && (HudRules::HasUnseenOffers(*player) || ShouldShopRedDotIndicatorBeOn())) SetShopRedDotIndicator(true);
}

void NavigationController::RecheckShopRedDotIndicator() {
    SetShopRedDotIndicator(ShouldShopRedDotIndicatorBeOn());
}

bool NavigationController::ShouldShopRedDotIndicatorBeOn() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    // The flag follows the shop button's visibility, so news does not count while that button is
    // hidden.
    return player && _isShopButtonUsable && HudRules::ShopHasNews(*player);
}

void NavigationController::SetShopRedDotIndicator(bool on) {
    if (_shopRedDotIndicator) _shopRedDotIndicator->SetOn(on);
}

// Switches only the dot on the settings button, not the button itself. The config is read only if
// the settings have not been opened yet.
void NavigationController::SetSettingsButtonVisible(bool visible) {
    if (!_settingsRedDotIndicator) return;
    _settingsRedDotIndicator->SetOn(visible && !_hasOpenedSettings && ShouldShowUpdateSuggestion(Player().Config()));
}

// The flag is set first, so the call after it puts the dot out whatever the config says. Later
// layout changes find the flag set and leave the dot off.
void NavigationController::NoteThatSettingsWereOpened() {
    _hasOpenedSettings = true;
    SetSettingsButtonVisible(true);
}

} // namespace Client
