#include "logic/actions/operations/discovery_operations.h"

#include "logic/board/behaviours/collectable.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/progress/progress_state.h"

namespace GameLogic::MasterFunctions {
namespace {

bool CollectsByTransforming(Ptr<const ItemDefinition> item) {
    return item && item->CollectableFeatures->CollectAction.As<TransformCollectAction>();
}

/// The cell in which the act has left something new to see.
Nullable<Coordinate> CellOfResult(const MergeBoardAct& act) {
    switch (act.BoardStepResult) {
        case BoardStepResult::AutoSpawned:
        case BoardStepResult::ManualSpawned:
        case BoardStepResult::Merge: return act.ToCoordinate;
        case BoardStepResult::Transform:
        case BoardStepResult::BubbleDecay:
        case BoardStepResult::Added:
        case BoardStepResult::BecameVisible:
        case BoardStepResult::BecamePartiallyVisible: return act.FromCoordinate;
        case BoardStepResult::Collect:
            if (CollectsByTransforming(act.Item)) return act.FromCoordinate;
            return nullptr;
        default: return nullptr;
    }
}

} // namespace

void SetItemsDiscoveredBasedOnBoardActs(std::span<const MergeBoardAct> acts, const MergeBoard& board,
                                        ProgressState& progress) {
    for (const MergeBoardAct& act : acts) SetItemsDiscoveredBasedOnBoardAct(act, board, progress);
}

void SetItemsDiscoveredBasedOnBoardAct(const MergeBoardAct& act, const MergeBoard& board, ProgressState& progress) {
    const Nullable<Coordinate> cell = CellOfResult(act);
    const Shared<MergeItem> item = cell ? board.TryGetItem(*cell) : nullptr;
    if (item) SetRelevantItemsDiscoveredForItemOnBoard(*item, progress);
}

void SetRelevantItemsDiscoveredForItemOnBoard(const MergeItem& item, ProgressState& progress) {
    if (item.IsItemVisible()) progress.SetItemDiscovered(item.ItemType());
}

bool HasPlayerSeenItem(ItemType type, const ProgressState& progress) {
    return progress.HasItemBeenDiscovered(type);
}

} // namespace GameLogic::MasterFunctions
