/*
 * Works out from the board's rules what a dragged item would do, without changing the board.
 * `ResolveDrop` first records what the pointed cell allows, then tries the outcomes in a fixed
 * order and returns at the first that works, gathering the refusals of tools on the way.
 * `MarksOfDrag` asks the two items themselves through `ProspectsOf`, so its merge, sink and tool
 * answers do not exclude each other. Some check results are recognised by their address, so they
 * have to be passed on by reference and not copied.
 */
#include "logic/board/drop_resolution.h"

#include "logic/board/behaviours/bubble.h"
#include "logic/board/behaviours/consumable.h"
#include "logic/board/behaviours/consumption_check.h"
#include "logic/board/behaviours/sink.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"

namespace GameLogic {
namespace {

// Picks the failures that get reported: a tool on the wrong kind of item, a full board and an item
// at its highest level. Other failed checks are dropped here, as a tool let go over an ordinary
// cell is often just being moved.
bool IsWorthTelling(const MergeBoard& board, Coordinate from, Coordinate to, const IConsumptionCheckResult& check) {
    // A tool that is dropped on its own kind is meant to merge.
    const bool isWrongType =
        dynamic_cast<const TagsMismatchResult*>(&check) && board.GetMoveResult(from, to) != MergeResult::MergeHappens;
    return isWrongType || &check == &BoardIsFullResult || &check == &ItemIsMaxLevelResult;
}

/// What letting go over one cell could do, each on its own.
struct Prospects {
    bool Merge = false;
    bool Sink = false;
    bool Tool = false;

    bool Any() const { return Merge || Sink || Tool; }
};

Prospects ProspectsOf(const MergeItem& dragged, const Shared<MergeItem>& target, IConsumptionContext& context) {
    // The dragged item may still lie in the cell under the pointer, and it must not count as its
    // own target.
    if (!target || target.Get() == &dragged) return {};
    if (target->IsItemInBox() || target->Bubble().IsInsideBubble() || dragged.Bubble().IsInsideBubble()) return {};
    const MergeItem& under = *target;
    // The sink is asked of the item underneath, the tool of the dragged one. `IsSink` and
    // `IsConsumable` come first, so the finer test runs just for items that have the behaviour.
    return {
        .Merge = under.CanBeMergedWithItem(dragged),
        .Sink = under.Sink().IsSink() && under.Sink().DoesTakeInItem(dragged.ItemType()),
        .Tool =
            dragged.Consumable().IsConsumable() && dragged.Consumable().DoesConsumeWorkWithItem(under, context).Success,
    };
}

} // namespace

// Move, swap and merge share the board's one answer, so at most one of them is allowed. Feeding a
// sink and using a tool are judged apart from it and may be allowed at the same time.
bool DropOptions::Allows(MergeResult kind) const {
    switch (kind) {
        case MergeResult::Move:
        case MergeResult::Swap:
        case MergeResult::MergeHappens: return MoveResult == kind;
        case MergeResult::SinkEats: return FeedsSink;
        case MergeResult::Consumed: return ToolCheck->Success;
        case MergeResult::Nothing:
        case MergeResult::InvalidPosition: return false;
    }
    return false;
}

bool DropResolution::ToolLacksOnlyRoom() const {
    return Pointed.ToolCheck == &BoardIsFullResult;
}

DropResolution ResolveDrop(const MergeBoard& board, Coordinate from, Coordinate to, Coordinate near,
                           IConsumptionContext& context) {
    // Filled in before any outcome is chosen, so `Pointed` is complete on each return path.
    // `ToolCheck` keeps the address of the result that the board returned.
    DropResolution drop{.Target = to,
                        .Pointed = {.MoveResult = board.GetMoveResult(from, to),
                                    .FeedsSink = board.WouldBeValidSinkAttempt(from, to),
                                    .ToolCheck = &board.WouldBeValidConsumeAttempt(from, to, context)}};
    // Moves `drop` out, so nothing may use it after this call; each caller returns the result at
    // once.
    const auto settle = [&drop](MergeResult result, Coordinate target) {
        drop.Result = result;
        drop.Target = target;
        return std::move(drop);
    };
    // Notes the refusal before answering, so a drop that ends as a move or merge can still carry
    // the reason why the tool failed.
    const auto toolWorks = [&](Coordinate target, const IConsumptionCheckResult& check) {
        if (IsWorthTelling(board, from, target, check)) drop.Refusals.push_back(&check);
        return check.Success;
    };

    if (drop.Pointed.FeedsSink) return settle(MergeResult::SinkEats, to);
    if (toolWorks(to, *drop.Pointed.ToolCheck)) return settle(MergeResult::Consumed, to);

    Coordinate target = to;
    const Shared<MergeItem> dragged = board.TryGetItem(from);
    if (!dragged || dragged->Consumable().AllowNearMatching()) {
        if (board.WouldBeValidSinkAttempt(from, near)) return settle(MergeResult::SinkEats, near);
        if (toolWorks(near, board.WouldBeValidConsumeAttempt(from, near, context))) {
            return settle(MergeResult::Consumed, near);
        }
        // A merge beside the pointer beats a plain move: over a free cell with a matching item at
        // `near`, the target becomes `near` and the result is its merge.
        if (!board.WouldBeValidMergeAttempt(from, to) && board.WouldBeValidMergeAttempt(from, near)) target = near;
    }

    const MergeResult result = target == to ? drop.Pointed.MoveResult : board.GetMoveResult(from, target);
    // The rules move an item dropped onto a locked one to the free cell nearest that one, which may be anywhere on the
    // board. A tool was dropped there to be used, so when it cannot be, it goes back and the player is told why.
    const Shared<MergeItem> under = board.TryGetItem(target);
    if (result == MergeResult::Move && dragged && dragged->Consumable().IsConsumable() && under &&
        under->IsItemLocked()) {
        // Asked anew because `IsWorthTelling` passes over some failures. Here a failure with a
        // text is reported, whatever its type.
        const IConsumptionCheckResult& check = board.WouldBeValidConsumeAttempt(from, target, context);
        if (!check.Success && !check.ErrorLocKey.empty()) drop.Refusals.push_back(&check);
        return settle(MergeResult::InvalidPosition, target);
    }
    return settle(result, target);
}

DragMarks MarksOfDrag(const MergeBoard& board, Coordinate from, Coordinate to, Coordinate near,
                      IConsumptionContext& context) {
    const Shared<MergeItem> dragged = board.TryGetItem(from);
    if (!dragged) return {};
    const Prospects here = ProspectsOf(*dragged, board.TryGetItem(to), context);
    // The near cell counts only if the pointed one offers nothing at all: a merge here also hides
    // a sink there.
    const Prospects nearby = dragged->Consumable().AllowNearMatching() && !here.Any()
                                 ? ProspectsOf(*dragged, board.TryGetItem(near), context)
                                 : Prospects();
    const auto mark = [&](bool worksHere, bool worksNearby) -> std::optional<Coordinate> {
        if (worksHere) return to;
        if (worksNearby) return near;
        return std::nullopt;
    };
    // With a full board the tool still marks the pointed cell, even if it would work on the near
    // one, as `mark` prefers `to`.
    const bool lacksOnlyRoom = &board.WouldBeValidConsumeAttempt(from, to, context) == &BoardIsFullResult;
    return {.Merge = mark(here.Merge, nearby.Merge),
            .Sink = mark(here.Sink, nearby.Sink),
            .Tool = mark(here.Tool || lacksOnlyRoom, nearby.Tool)};
}

} // namespace GameLogic
