/*
 * Keeps stored items as a list of entries, each an item with its storing time, in the order they
 * were added. Queries and bulk changes walk that list and dereference every item, so an entry
 * without one must not be put in it. The older parallel lists serve only to build the entries:
 * timestamps are filled up first, then the migration pairs them.
 */
#include "logic/player/inventory/board_inventory.h"

#include <algorithm>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/items/merge_item.h"
#include "logic/config/shared_globals.h"
#include "sdk/core/exceptions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(BoardInventory::InventoryEntry, "GameLogic.Player",
    Member(1, Item),
    Member(2, Timestamp));

VANT_CLASS(BoardInventory, "GameLogic.Player",
    Member(1, Items),
    Member(2, StoreTimestamps),
    Member(3, Size),
    Member(4, Entries));

bool BoardInventory::AddItemToInventory(Shared<MergeItem> item, VantTime now) {
    if (IsFull()) return false;

    // Must come before the push, which moves the item out of this pointer.
    item->ResetTimeMultiplier(now);
    Entries.push_back({std::move(item), now});
    return true;
}

BoardInventory::InventoryEntry BoardInventory::TakeItemOut(int32_t index) {
    if (index < 0 || index >= ItemCount()) return {};

    InventoryEntry entry = std::move(Entries[index]);
    // Later entries move down by one, so indexes found earlier no longer hold after this.
    Entries.erase(Entries.begin() + index);
    return entry;
}

void BoardInventory::ReplaceItems(ItemMatcher matches, const ItemDefinition& replacement, VantTime time) {
    for (InventoryEntry& entry : Entries) {
        // The new item takes the same position, so the count stays as it was, but nothing of the
        // old item's state carries over.
        if (matches(*entry.Item)) entry = {MakeShared<MergeItem>(replacement, time, ItemVisibility::Visible), time};
    }
}

void BoardInventory::RemoveItems(ItemMatcher matches) {
    std::erase_if(Entries, [&](const InventoryEntry& entry) { return matches(*entry.Item); });
}

int32_t BoardInventory::FindItemOfCertainType(ItemType type) const {
    const auto found =
        std::ranges::find(Entries, type, [](const InventoryEntry& entry) { return entry.Item->ItemType(); });
    return found == Entries.end() ? -1 : static_cast<int32_t>(found - Entries.begin());
}

OrderedDictionary<ItemType, int32_t> BoardInventory::GetItemTypesAndAmountsOfItems() const {
    OrderedDictionary<ItemType, int32_t> amounts;
    for (const InventoryEntry& entry : Entries) ++amounts.GetOrAdd(entry.Item->ItemType());
    return amounts;
}

std::vector<Shared<MergeItem>> BoardInventory::GetItemsOfCertainChain(const ItemDefinition& definition) const {
    std::vector<Shared<MergeItem>> items;
    // Returning here also keeps the loop from asking a missing reference for its key.
    if (!definition.MergeChainRef) return items;

    for (const InventoryEntry& entry : Entries) {
        const auto& chain = entry.Item->Definition().MergeChainRef;
        if (chain && chain.Key() == definition.MergeChainRef.Key()) items.push_back(entry.Item);
    }
    return items;
}

void BoardInventory::RestoreInvariant() {
    // Only ever lengthens: with 5 items and 3 timestamps, the first 3 stay and the last 2 become
    // the current time. The migration stops at the shorter list, so items still lacking a
    // timestamp would be left behind.
    if (StoreTimestamps.size() < Items.size()) StoreTimestamps.resize(Items.size(), VantTime::Now());
}

bool BoardInventory::MigrateToNewStructure() {
    // Starting empty means a second run rebuilds the entries instead of doubling them, but it also
    // discards whatever was stored in them since.
    Entries.clear();
    for (size_t i = 0; i < std::min(Items.size(), StoreTimestamps.size()); ++i) {
        Entries.push_back({Items[i], StoreTimestamps[i]});
    }
    return true;
}

int32_t InventoryExtensions::InventorySlotPrice(const BoardInventory& inventory, const InventorySettings& settings) {
    const std::vector<int32_t>& prices = settings.SlotPrices.OrEmpty();
    if (prices.empty()) throw IndexOutOfRangeException("The inventory settings list no slot price");

    // With prices 10, 20, 30 and a starting size of 5, size 5 costs 10, size 7 costs 30, and size
    // 9 still costs 30. A size below the start gives the first price.
    return prices[std::clamp(inventory.Size - settings.StartingSize, 0, static_cast<int32_t>(prices.size()) - 1)];
}

} // namespace GameLogic
