// Bringing items onto the board, replacing them and taking them off it.
#include "logic/board/behaviours/bubble.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/placements/placement.h"

namespace GameLogic {

// A free cell is its own answer, and only an occupied one starts a search through the default
// placement. The result is null when that pattern has no empty cell left.
Nullable<Coordinate> MergeBoard::NearestEmptyCell(Coordinate cell) const {
    if (!At(cell)) return cell;
    return DefaultPlacement().TryGetEmptySpot(cell, *this);
}

bool MergeBoard::TryToPlaceRewardOrBoughtItemToBoard(Coordinate primaryCell, const ItemDefinition& definition,
                                                     IGenerationContext& context, VantTime timestamp,
                                                     ItemVisibility visibility, bool isInBubble) {
    // The requested cell itself is tried first, whereas SpawnToBoard goes straight to the pattern
    // around its origin. Without a free cell the board stays untouched.
    const Nullable<Coordinate> cell = NearestEmptyCell(primaryCell);
    if (!cell) return false;

    AddItem(*cell, definition, context, timestamp, visibility, isInBubble);
    return true;
}

MergeBoardAct MergeBoard::SpawnToBoard(const ItemDefinition& definition, Coordinate spawnedFrom, VantTime time,
                                       bool bubbled, IGenerationContext& context) {
    const Nullable<Coordinate> cell = DefaultPlacement().TryGetEmptySpot(spawnedFrom, *this);
    // Lack of room is reported through an act that holds just the origin cell, so callers have to
    // look at the act to learn whether an item appeared.
    if (!cell) return MergeBoardAct(spawnedFrom);

    AddItem(*cell, definition, context, time, ItemVisibility::Visible, bubbled);
    return {BoardStepResult::ManualSpawned, spawnedFrom, *cell, time};
}

// The coroutine owns its list of cells, but `definition` and `context` are references and must
// outlive the iteration.
Generator<MergeBoardAct> MergeBoard::ManualSpawnMultipleItemsToBoard(
    const ItemDefinition& definition, Coordinate spawnerCell, std::vector<Coordinate> cells, int32_t howManyToSpawn,
    VantTime time, ItemVisibility visibility, IGenerationContext& context) {
    // The smaller count wins: 3 items for 2 cells places 2. Cells are used in the order given and
    // are not tested for being empty here.
    for (int32_t i = 0; i < howManyToSpawn && i < std::ssize(cells); ++i) {
        AddItem(cells[i], definition, context, time, visibility);
        co_yield {BoardStepResult::ManualSpawned, spawnerCell, cells[i], time};
    }
}

Generator<MergeBoardAct> MergeBoard::ReplaceItems(VantTime timestamp, ItemPredicate matcher,
                                                  IGenerationContext& context, const ItemDefinition& replacementItem) {
    for (const PlacedItem& match : FindItems(std::move(matcher))) {
        RemoveItem(match.Cell, timestamp);
        AddItem(match.Cell, replacementItem, context, timestamp);
        co_yield {BoardStepResult::Transform, match.Cell, timestamp};
    }
}

bool MergeBoard::FindAndRemoveFirstVisibleItemOfCertainType(ItemType itemType, VantTime timestamp,
                                                            bool areBubbleItemsAllowed) {
    for (const auto& [cell, item] : Items()) {
        if (item->ItemType() != itemType || !item->IsItemVisible()) continue;
        if (item->Bubble().IsInsideBubble() && !areBubbleItemsAllowed) continue;

        // Returning right after the removal keeps the loop from walking on through Items() once
        // the board has changed.
        RemoveItem(cell, timestamp);
        return true;
    }
    return false;
}

} // namespace GameLogic
