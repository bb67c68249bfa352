/*
 * Keeps the event data that Activate hands over and, on each call of UpdateElement, turns the end
 * time into a label and the event into an ending-soon badge; nothing here runs a clock of its own.
 */
#include "client/board/bar/seasonal_event_info_panel.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/texts/loc_man.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/game_event_extensions.h"
#include "logic/player/player_model.h"

namespace Client {

using namespace Engine;
using Vantor::Nullable;
using Vantor::VantTime;

void SeasonalEventInfoPanel::Activate(InfoCallback infoCallback, Nullable<VantTime> eventEndAt,
                                      const GameLogic::BoardEventInfo& eventInfo) {
    _eventInfo = &eventInfo;
    _infoCallback = std::move(infoCallback);
    _eventEndAt = eventEndAt;
    _isRunning = true;
    SetActive(this, true);
}

void SeasonalEventInfoPanel::Disable() {
    _isRunning = false;
    // With the callback gone, a press that still arrives does nothing.
    _infoCallback = nullptr;
    _eventEndAt = nullptr;
    SetActive(this, false);
}

void SeasonalEventInfoPanel::UpdateElement(VantTime now) {
    // At the very end, as without an end, the event reads as over.
    if (_eventEndAt && *_eventEndAt - now > Vantor::VantDuration::Zero) {
        _timeRemainingLabel->SetText(LocMan::GetFormattedDeltaTime(*_eventEndAt - now));
    } else {
        _timeRemainingLabel->SetText(LocMan::Get("Expired_Text"));
    }
    const Vantor::Ptr<GameLogic::PlayerModel> player = VantorClient::PlayerModel();
    // The badge is judged apart from the label and needs both the event and a player, so it is
    // hidden while no player model exists.
    SetActive(_endingSoonGo,
              _eventInfo && player && GameLogic::GameEventExtensions::IsEndingSoon(*_eventInfo, *player));
}

void SeasonalEventInfoPanel::InfoItemPressed() {
    if (_infoCallback) _infoCallback();
}

} // namespace Client
