/*
 * Works out when the calendar button shows, and opens the calendar on a tap. Enabling the
 * component, a board transition and a routine that polls all lead to the same check, which reads
 * the player and the board afresh and keeps no result between calls.
 */
#include "client/events/calendar/event_calendar_hud_button.h"

#include "client/app/session/vantor_client.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/events/calendar/event_calendar_popup.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;

namespace {

// Levels change between polls only by play, so a second is soon enough.
constexpr float CheckSeconds = 1.0f;

} // namespace

void EventCalendarHudButton::OnEnable() {
    if (EngineBoardController* board = EngineBoardController::Instance()) {
        _boardTransitions = board->OnTransition.Subscribe([this](MenuStatus) { CheckAvailability(); });
    }
    // The routine waits before its first check, so without this call the button could be wrong for
    // a second.
    CheckAvailability();
    StartRoutine(CheckRegularly());
}

void EventCalendarHudButton::OnDisable() {
    _boardTransitions = {};
}

Routine EventCalendarHudButton::CheckRegularly() {
    for (;;) {
        co_await WaitSeconds(CheckSeconds);
        CheckAvailability();
    }
}

void EventCalendarHudButton::CheckAvailability() {
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    const EngineBoardController* board = EngineBoardController::Instance();
    // Without a board controller the player counts as being on the house view.
    const bool onHouseView = !board || board->VisualStatus() == MenuStatus::Hidden;
    SetActive(_button, onHouseView && player && GameLogic::ProgressState::UnfoldEventCalendarView(*player));
}

void EventCalendarHudButton::Tapped() {
    MenuController* menus = MenuController::Instance();
    // With a menu open the tap is dropped before the click sound.
    if (!menus || menus->HasMenuOpen()) return;

    AudioExtensions::Click(SharedAudioPlayer());
    ShowEventCalendarPopupMenu(*menus);
}

} // namespace Client
