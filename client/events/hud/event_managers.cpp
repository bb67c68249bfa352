#include "client/board/controller/engine_board_controller.h"
#include "client/events/hud/board_event_manager.h"
#include "client/events/hud/shop_event_manager.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/events/game_event_extensions.h"

namespace Client {

using namespace GameLogic;

namespace {

/// Popups of events never open over another popup or over a board.
bool NoPopupAndNoBoard() {
    const EngineBoardController* board = EngineBoardController::Instance();
    return !MenuController::Instance()->HasMenuOpen() && !(board && board->BoardIsVisible());
}

} // namespace

BoardEventManager::Rows BoardEventManager::VisibleSet(const PlayerModel& player) const {
    return GameEventExtensions::GetVisibleBoardEvents(player).ToVector();
}

bool BoardEventManager::EventsVisible(const PlayerModel& player) const {
    return GameEventExtensions::GameEventsVisible(player);
}

bool BoardEventManager::DefaultGate() const {
    return NoPopupAndNoBoard();
}

ShopEventManager::Rows ShopEventManager::VisibleSet(const PlayerModel& player) const {
    return GameEventExtensions::GetVisibleShopEvents(player).ToVector();
}

bool ShopEventManager::EventsVisible(const PlayerModel& player) const {
    return GameEventExtensions::GameEventsVisible(player);
}

bool ShopEventManager::DefaultGate() const {
    return NoPopupAndNoBoard();
}

} // namespace Client
