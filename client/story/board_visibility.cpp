/*
 * Answers from the scene's board controller, which is looked up anew on each call, so no answer
 * outlives its scene.
 */
#include "client/story/board_visibility.h"

#include "client/board/controller/engine_board_controller.h"
#include "logic/board/merge_board.h"

namespace Client {

bool AnyBoardIsVisible() {
    const auto* board = Engine::FindInScene<EngineBoardController>();
    return board && board->BoardIsVisible();
}

std::optional<GameLogic::MergeBoardId> VisibleBoardId() {
    const auto* board = Engine::FindInScene<EngineBoardController>();
    // A missing controller and a hidden board both become null here, so one test covers them.
    const Vantor::Ptr<GameLogic::MergeBoard> shown = board && board->BoardIsVisible() ? board->CurrentBoard() : nullptr;
    if (!shown) return std::nullopt;
    return shown->GetBoardIdentifier();
}

} // namespace Client
