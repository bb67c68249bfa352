#include "client/story/board_visibility.h"

#include "client/board/controller/engine_board_controller.h"

namespace Client {

bool AnyBoardIsVisible() {
    const auto* board = Engine::FindInScene<EngineBoardController>();
    return board && board->BoardIsVisible();
}

} // namespace Client
