#include "logic/actions/operations/inventory_operations.h"

#include "logic/board/item_kinds.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/player/inventory/board_inventory.h"

namespace GameLogic::MasterFunctions {

bool TryToMoveItemFromBoardToInventory(MergeBoard& board, Coordinate cell, BoardInventory& inventory, VantTime now) {
    const Shared<MergeItem> item = board.TryGetItem(cell);
    if (!item || !CanBeAddedToInventory(item, now)) return false;
    if (!inventory.AddItemToInventory(item, now)) return false;

    board.RemoveItem(cell, now);
    return true;
}

bool TryToMoveItemFromInventoryToBoard(MergeBoard& board, BoardInventory& inventory, int32_t index, VantTime now,
                                       IGenerationContext& context) {
    if (index < 0 || index >= inventory.ItemCount()) return false;
    const Coordinate cell = board.FindFirstEmptySlot();
    if (cell.IsInvalid()) return false;

    const auto [item, storedAt] = inventory.TakeItemOut(index);
    item->AdjustTimesAfterPausing(now - storedAt);
    board.AddMergeItem(cell, item, now, context);
    return true;
}

} // namespace GameLogic::MasterFunctions
