/*
 * Looks up the shown board through the player model and Id at each call, so it keeps no pointer to
 * a board. Without a player the board is null, and without a board the item is null.
 */
#include "client/board/controller/shown_board.h"

#include "client/app/session/vantor_client.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace GameLogic;

Ptr<MergeBoard> ShownBoard::CurrentBoard() const {
    const Ptr<PlayerModel> player = VantorClient::PlayerModel();
    return player ? player->TryGetMergeBoard(Id) : nullptr;
}

Shared<MergeItem> ShownBoard::ItemAt(Coordinate cell) const {
    const Ptr<MergeBoard> board = CurrentBoard();
    return board ? board->TryGetItem(cell) : nullptr;
}

bool ShownBoard::IsInventoryInReach() const {
    return VantorClient::PlayerModel() && ProgressState::IsInventoryAvailable(Player()) && !IsEventBoard();
}

// The player model must exist; IsInventoryInReach tests it before coming here.
PlayerModel& ShownBoard::Player() {
    return *VantorClient::PlayerModel();
}

void ShownBoard::Log(std::string_view step) {
    CLog::Log("[EngineBoardController] - {0}", step);
}

} // namespace Client
