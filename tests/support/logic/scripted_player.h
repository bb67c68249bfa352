// Plays a board, the garage unless told otherwise, the way a tidy person would, through player actions alone and
// without spending diamonds.
#pragma once

#include <vector>

#include "logic/board/coordinate.h"
#include "logic/board/merge_board_id.h"
#include "sdk/core/function_ref.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {

class ScriptedPlayer {
public:
    enum class Scope { BoardOnly, BoardAndHotspots };

    static constexpr VantDuration TimePerMove = VantDuration::FromSeconds(2);

    ScriptedPlayer(TestGame& game, Scope scope, MergeBoardId board = MergeBoardId::Garage);

    /// Makes the most useful move, if there is one, and lets `TimePerMove` pass. Returns whether there was one. An
    /// action that the game refuses fails the test.
    bool Move();

private:
    using Cells = std::vector<Coordinate>;

    bool LevelUp();
    bool WorkOnHotspots();
    bool EmptyPocket();
    bool OpenChest();
    bool Merge();
    bool FeedSink();
    bool UseTool();
    bool Collect();
    bool TapProducer();
    bool MakeRoom();

    bool Do(const ModelAction& action);
    MergeBoard& Board();
    int32_t CountFreeCells();
    Cells FindCells(FunctionRef<bool(const MergeItem&)> matches);
    /// Those that are out of their crates, cobwebs and bubbles.
    Cells FindFreeItems(FunctionRef<bool(const MergeItem&)> matches);
    /// How many of the type the player has beyond what the visible hotspots ask for.
    int32_t CountSpare(ItemType type);

    TestGame& _game;
    Scope _scope;
    MergeBoardId _board;
    size_t _taps = 0;
};

} // namespace GameLogic
