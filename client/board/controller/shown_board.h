// Which board the controller shows, and whether it can be played just now. Every part of the controller reads it;
// only the showing changes it.
#pragma once

#include <string_view>

#include "logic/board/coordinate.h"
#include "logic/board/merge_board_id.h"
#include "logic/vocabulary.h"

namespace Client {

class ShownBoard {
public:
    // The model owns its boards and may drop them at any tick, so the board is kept by its id.
    GameLogic::MergeBoardId Id = GameLogic::MergeBoardId::Garage;
    bool IsStoryEvent = false;
    bool IsLiveOpsEventBoard = false;
    /// From the moment the board becomes playable until it is stopped. Nothing of the board runs otherwise.
    bool ReadyForUpdates = false;

    /// Null outside a session and once the board's event is over.
    Vantor::Ptr<GameLogic::MergeBoard> CurrentBoard() const;
    /// Null also off the board, and without a board.
    Vantor::Shared<GameLogic::MergeItem> ItemAt(GameLogic::Coordinate cell) const;
    bool IsEventBoard() const { return IsStoryEvent || IsLiveOpsEventBoard; }
    /// Whether a dragged item may be stored in the board's inventory.
    bool IsInventoryInReach() const;

    /// Throws outside a session.
    static GameLogic::PlayerModel& Player();
    /// A line of the log under the controller's name.
    static void Log(std::string_view step);
};

} // namespace Client
