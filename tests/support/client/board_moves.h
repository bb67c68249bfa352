// What a player could do on a board, read from the model, for the tests that then do it with the pointer.
#pragma once

#include <vector>

#include "logic/board/coordinate.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {
class MergeBoard;
class MergeItem;
class PlayerModel;
} // namespace GameLogic

namespace Client::BoardMoves {

using Cells = std::vector<GameLogic::Coordinate>;
using ItemTest = Vantor::FunctionRef<bool(const GameLogic::MergeItem&)>;

struct Move {
    GameLogic::Coordinate From;
    GameLogic::Coordinate To;
};

/// Those that are out of their crates.
Cells FindItems(const GameLogic::MergeBoard& board, ItemTest matches);
/// Those that are out of their cobwebs and bubbles too.
Cells FindFreeItems(const GameLogic::MergeBoard& board, ItemTest matches);

/// Merges into cobwebs come first: they open the board up.
std::vector<Move> FindMerges(const GameLogic::MergeBoard& board);
std::vector<Move> FindFeedings(const GameLogic::MergeBoard& board);
std::vector<Move> FindToolUses(GameLogic::MergeBoard& board, GameLogic::PlayerModel& player);

} // namespace Client::BoardMoves
