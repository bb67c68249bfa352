// What becomes of a dropped item: it feeds a sink, is used on another, merges, moves, swaps, is stored or goes back.
// A drop waits here from the end of the drag until a frame resolves it, and across frames while the player is asked
// to confirm a merge.
#pragma once

#include <optional>

#include "logic/actions/return_list.h"
#include "logic/board/coordinate.h"
#include "logic/board/drop_resolution.h"
#include "logic/board/merge_board_act.h"
#include "logic/board/merge_result.h"

namespace Client {

class BoardSelection;
class BoardStatus;
class BoardViews;
class ShownBoard;

class BoardDrops {
public:
    using Coordinate = GameLogic::Coordinate;
    using MergeResult = GameLogic::MergeResult;

    /// The actions add their acts to `acts`.
    BoardDrops(const ShownBoard& shown, BoardViews& views, BoardSelection& selection, BoardStatus& status,
               const GameLogic::ReturnList<GameLogic::MergeBoardAct>& acts);

    /// Replaces a drop that is still waiting.
    void Record(Coordinate from, Coordinate to, Coordinate near, bool isNearInventoryButton);
    bool HasPendingDrop() const { return _pending.has_value(); }
    bool IsWaitingForMergeConfirmation() const { return _pending && _pending->AwaitsConfirmation; }
    /// Also when the drop then asks for a confirmation, and the frame must end.
    void ResolvePending();
    /// Sends the dropped view back to its cell, for a board that stops before the drop is resolved.
    void Abandon();

    // The answers of the merge confirmation. Only the first one counts.
    void OnMergeConfimationAccepted();
    void OnMergeConfirmationCancelled();

private:
    struct Drop {
        Coordinate From;
        Coordinate To;
        Coordinate Near;
        bool NearInventoryButton = false;
        /// What the player was asked to confirm; `Nothing` after a refusal.
        std::optional<MergeResult> ConfirmableResult;
        bool AwaitsConfirmation = false;
    };

    /// Tells the player why a tool did nothing, or why two alike items did not merge.
    GameLogic::DropResolution ResolveAndExplain(const Drop& drop) const;
    void EnableMergeConfirmation(MergeResult result, Coordinate from, Coordinate to);
    bool CanMoveToInventory(Coordinate cell) const;
    void MoveToInventory(Coordinate cell);
    /// Returns the cell to select.
    Coordinate PerformDrop(MergeResult result, Coordinate from, Coordinate to);
    /// Both return the cell that the dragged item is in afterwards.
    Coordinate PerformMove(Coordinate from, Coordinate to);
    Coordinate PerformSwap(Coordinate from, Coordinate to);

    const ShownBoard& _shown;
    BoardViews& _views;
    BoardSelection& _selection;
    BoardStatus& _status;
    const GameLogic::ReturnList<GameLogic::MergeBoardAct>& _acts;

    std::optional<Drop> _pending;
};

} // namespace Client
