// What letting go of a dragged item does: the one answer that the board on screen shows and acts on, and that the
// drag actions check when they run.
#pragma once

#include <optional>
#include <vector>

#include "logic/board/coordinate.h"
#include "logic/board/merge_result.h"

namespace GameLogic {

class IConsumptionContext;
class MergeBoard;
struct IConsumptionCheckResult;

/// What the rules let the item of one cell do to the item of another.
struct DropOptions {
    /// Whether it moves, swaps or merges there, or why not.
    MergeResult MoveResult = MergeResult::InvalidPosition;
    bool FeedsSink = false;
    /// Whether it works there as a tool. Never null.
    const IConsumptionCheckResult* ToolCheck = nullptr;

    /// One of `Move`, `Swap`, `MergeHappens`, `SinkEats` and `Consumed`; false for anything else.
    bool Allows(MergeResult kind) const;
};

struct DropResolution {
    /// What the drop does, and to which cell: the pointed one or the near one.
    MergeResult Result = MergeResult::Nothing;
    Coordinate Target;
    /// What the pointed cell allows, whichever outcome was chosen. A drag action is valid exactly when these allow it.
    DropOptions Pointed;
    /// Why a tool did nothing, in the order met, for the player to be told: each has a text's key.
    std::vector<const IConsumptionCheckResult*> Refusals;

    /// A tool that would work on the pointed item if only the board had room for what it makes.
    bool ToolLacksOnlyRoom() const;
};

/// The item at `from` let go over `to`, with `near` the neighbouring cell that the pointer was close to (`to` or
/// `Coordinate::Invalid` for none). A sink or a tool on the pointed cell comes first; then, for an item that allows
/// near matching, a sink or a tool on the near cell, and a merge there when the pointed cell offers none; otherwise
/// the board's move, swap or merge. A tool that would only be moved onto a locked item goes back instead. Reads only.
DropResolution ResolveDrop(const MergeBoard& board, Coordinate from, Coordinate to, Coordinate near,
                           IConsumptionContext& context);

/// Where a drag shows its three marks while it passes over `to`. Each stands on its own, so a merge and a tool may show
/// together: on the pointed cell when the item could do that there, else on the near cell, for an item that reaches
/// for it, when the pointed cell offers none of the three. They need not be what the drop picks: a merge here is shown
/// over a sink beside it. A tool that lacks only room shows its mark on the pointed cell, and the drop says why.
struct DragMarks {
    std::optional<Coordinate> Merge;
    std::optional<Coordinate> Sink;
    std::optional<Coordinate> Tool;
};

DragMarks MarksOfDrag(const MergeBoard& board, Coordinate from, Coordinate to, Coordinate near,
                      IConsumptionContext& context);

} // namespace GameLogic
