/*
 * Gathers the data of the event popup and runs its rows. ForCurrentPlayer collects the shop and
 * board events of the player's config, AddItem makes a row, Initialize fills that row with its
 * texts, id and callback, and a press of its button hands the id back through the callback.
 */
#include "client/debug/popups/debug_game_event_popup.h"

#include "client/analytics/analytics_collector.h"
#include "client/app/session/vantor_client.h"
#include "client/ui/popups/menu_controller.h"
#include "client/ui/sound/audio_player.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_info.h"
#include "logic/events/shop_events/shop_event_info.h"
#include "logic/player/player_model.h"

namespace Client {

namespace {

constexpr const char* StopText = "Stop";
constexpr const char* StartText = "Start";

} // namespace

DebugGameEventMenuState DebugGameEventMenuState::ForCurrentPlayer(MenuController& menus) {
    DebugGameEventMenuState state{.Menus = &menus, .Analytics = &Client::Analytics(), .Audio = SharedAudioPlayer()};
    const GameLogic::SharedGameConfig& config = VantorClient::PlayerModel()->Config();
    // The state holds pointers, not copies, so the config's events must outlive it.
    for (const GameLogic::ShopEventInfo& event : config.ShopEvents.Values()) state.ShopEvents.push_back(&event);
    for (const GameLogic::BoardEventInfo& event : config.BoardEvents.Values()) state.BoardEvents.push_back(&event);
    return state;
}

void DebugGameEventItem::Initialize(bool isActive, const std::string& eventName, const std::string& eventStatus,
                                    std::optional<Vantor::VantTime> endTime, GameLogic::EventId eventId,
                                    ActionCallback callback) {
    _eventId = eventId;
    _actionCallback = std::move(callback);
    _isActive = isActive;
    _nameLabel->SetText(QString::fromStdString(eventName + ">"));
    _buttonLabel->SetText(isActive ? StopText : StartText);
    // Now minus the end: an event with five minutes left gives minus five minutes, one that ended
    // two minutes ago gives two. Without an end time this is empty.
    const std::string sinceEnd =
        endTime ? (VantorClient::PlayerModel()->CurrentTime() - *endTime).ToSimplifiedString() : std::string();
    _statusLabel->SetText(QString::fromStdString(eventStatus + " " + sinceEnd));
}

void DebugGameEventItem::ActionButtonPressed() {
    // A press does not flip `_isActive`; flag and button text stay as they were until Initialize
    // is called again.
    if (_actionCallback) _actionCallback(_isActive, _eventId);
}

DebugGameEventItem* DebugGameEventPopup::AddItem() {
    auto* row = Engine::Instantiate<DebugGameEventItem>(_item.Get(), _itemContainer);
    // Held as a QPointer, which turns null when the row is destroyed while its place in the list
    // remains, so readers must check for null.
    _instantiatedItems.emplace_back(row);
    return row;
}

} // namespace Client
