/*
 * Lists the moves open to a player by trying pairs of cells against the model's own validity
 * checks. FindItems scans the board, FindFreeItems narrows that to what can be picked up, and
 * FindMoves combines free sources with possible targets. The three public searches differ in the
 * check they pass in. Results are snapshots and go stale once a move is made.
 */
#include "tests/support/client/board_moves.h"

#include <algorithm>

#include "client/board/controller/board_geometry.h"
#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/consumption_context.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"

namespace Client::BoardMoves {

using namespace GameLogic;

namespace {

// Targets may still be in cobwebs, but sources may not. With four targets, three of them movable,
// `works` is asked 3 * 4 - 3 = 9 times, as no item is paired with itself.
std::vector<Move> FindMoves(const MergeBoard& board, FunctionRef<bool(Coordinate, Coordinate)> works) {
    const Cells targets = FindItems(board, [](const MergeItem& item) { return !item.Bubble().IsInsideBubble(); });
    std::vector<Move> moves;
    for (const Coordinate from : FindFreeItems(board, std::mem_fn(&MergeItem::CanBeMoved))) {
        for (const Coordinate to : targets) {
            if (from != to && works(from, to)) moves.push_back({from, to});
        }
    }
    return moves;
}

} // namespace

Cells FindItems(const MergeBoard& board, ItemTest matches) {
    Cells cells;
    for (const Coordinate cell : AllCells) {
        const Shared<MergeItem> item = board[cell];
        // The null check comes first, so `matches` can take its item by reference.
        if (item && !item->IsItemInBox() && matches(*item)) cells.push_back(cell);
    }
    return cells;
}

Cells FindFreeItems(const MergeBoard& board, ItemTest matches) {
    return FindItems(board, [&](const MergeItem& item) {
        return item.IsItemVisible() && !item.Bubble().IsInsideBubble() && matches(item);
    });
}

std::vector<Move> FindMerges(const MergeBoard& board) {
    std::vector<Move> merges =
        FindMoves(board, [&](Coordinate from, Coordinate to) { return board.WouldBeValidMergeAttempt(from, to); });
    // The stable variant keeps the board order within both groups, so the same board gives the
    // same list. Each target came from FindItems and therefore holds an item.
    std::ranges::stable_partition(merges, [&](Move merge) { return board[merge.To]->IsItemLocked(); });
    return merges;
}

std::vector<Move> FindFeedings(const MergeBoard& board) {
    return FindMoves(board, [&](Coordinate from, Coordinate to) { return board.WouldBeValidSinkAttempt(from, to); });
}

std::vector<Move> FindToolUses(MergeBoard& board, PlayerModel& player) {
    ConsumptionContext context(board, player);
    return FindMoves(board, [&](Coordinate from, Coordinate to) {
        // The item's own test runs first and spares the full attempt for sources that are no
        // tools.
        return board[from]->Consumable().IsConsumable() && board.WouldBeValidConsumeAttempt(from, to, context).Success;
    });
}

} // namespace Client::BoardMoves
