/*
 * Runs one event button, whose marks, countdown and tap are all answered by the callbacks given to
 * Initialize. Initialize fills the button at once when there is a player; after that the Refresh
 * routine, started on each enable, asks the same callbacks again. The popup callback is subscribed
 * only while the button is active.
 */
#include "client/events/hud/event_button_item.h"

#include "client/app/session/vantor_client.h"
#include "client/app/session/vantor_utilities.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "client/ui/texts/loc_man.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using Vantor::Nullable;
using Vantor::VantTime;

void EventButtonItem::Initialize(EventButtonPhases phases, std::function<void()> action, const QString& iconSource) {
    _phases = std::move(phases);
    _action = std::move(action);
    _icon = iconSource;
    if (const auto player = VantorClient::PlayerModel()) {
        UpdateMarks(*player);
        UpdateText(*player);
    }
}

void EventButtonItem::SetVisible(bool visible) {
    SetActive(this, visible);
}

std::string EventButtonItem::GetDurationTo(const Nullable<VantTime>& time, VantTime now) {
    // A missing time, a time equal to now and a past one all give the empty text; one millisecond
    // ahead is already formatted.
    if (!time || (*time - now).Milliseconds <= 0) return "";
    return LocMan::GetFormattedDeltaTime(*time - now);
}

void EventButtonItem::ActionButtonClicked() {
    AudioExtensions::Click(SharedAudioPlayer());
    if (_action) _action();
}

void EventButtonItem::FollowPopupVisibility(std::function<void()> call) {
    _onPopupVisibility = std::move(call);
    ListenToPopups();
}

void EventButtonItem::OnEnable() {
    StartRoutine(Refresh());
    ListenToPopups();
}

void EventButtonItem::ListenToPopups() {
    const MenuController* menus = MenuController::Instance();
    // Reached from OnEnable and from FollowPopupVisibility, in either order: the call that finds
    // both a callback and an active button is the one that subscribes.
    if (!_onPopupVisibility || !menus || !IsActive(this)) return;
    _popupVisibility = menus->OnMenuVisibilityChange.Subscribe([this](bool) { _onPopupVisibility(); });
}

void EventButtonItem::UpdateMarks(const GameLogic::PlayerModel& player) {
    // The routine can run before Initialize has set the phases, and calling an empty std::function
    // throws. The groups fill IsInPreview together with this one, so one test covers both.
    if (!_phases.IsEndingSoon) return;

    SetActive(_endingSoonGo, _phases.IsEndingSoon(player));
    SetActive(_startingSoonGO, _phases.IsInPreview(player));
    if (_redDotIndicator && _phases.HasSomethingToDo) _redDotIndicator->SetOn(_phases.HasSomethingToDo(player));
}

void EventButtonItem::UpdateText(const GameLogic::PlayerModel& player) {
    if (!_phases.StartOrEnd) return;

    const Nullable<VantTime> time = _phases.StartOrEnd(player);
    // An event with no time hides the whole timer, while one whose time has just passed keeps the
    // container with an empty label.
    SetActive(_timerContainer, time.HasValue());
    _timerLabel->SetText(QString::fromStdString(GetDurationTo(time, player.CurrentTime())));
}

Routine EventButtonItem::Refresh() {
    while (IsActive(this)) {
        // Waits before the first reading, so a button shown again carries its old marks and text
        // until the interval is over.
        co_await WaitSeconds(UpdateInterval);
        co_await VantorUtilities::AwaitPlayer();
        const GameLogic::PlayerModel& player = *VantorClient::PlayerModel();
        UpdateMarks(player);
        UpdateText(player);
    }
}

} // namespace Client
