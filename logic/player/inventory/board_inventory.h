// The storage slots beside the garage board. A stored item keeps its state, and its timers stand still.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/function_ref.h"

namespace GameLogic {

struct InventorySettings;

class BoardInventory {
    VANT_DECLARE_FRIEND(BoardInventory);

public:
    struct InventoryEntry {
        Shared<MergeItem> Item;
        /// When the item was stored.
        VantTime Timestamp;
    };
    using ItemMatcher = FunctionRef<bool(const MergeItem&)>;

    BoardInventory() = default;
    explicit BoardInventory(int32_t size) : Size(size) {}

    int32_t ItemCount() const { return static_cast<int32_t>(Entries.size()); }
    bool IsFull() const { return ItemCount() == Size; }

    /// False, with nothing changed, when there is no room.
    bool AddItemToInventory(Shared<MergeItem> item, VantTime now);
    /// The entry has no item when the index is out of range.
    InventoryEntry TakeItemOut(int32_t index);
    void ReplaceItems(ItemMatcher matches, const ItemDefinition& replacement, VantTime time);
    void RemoveItems(ItemMatcher matches);

    /// The first such entry's index, or -1.
    int32_t FindItemOfCertainType(ItemType type) const;
    OrderedDictionary<ItemType, int32_t> GetItemTypesAndAmountsOfItems() const;
    /// An item without a chain matches nothing.
    std::vector<Shared<MergeItem>> GetItemsOfCertainChain(const ItemDefinition& definition) const;

    /// Gives every item of the old form a timestamp.
    void RestoreInvariant();
    bool MigrateToNewStructure();

    /// How many slots the player owns.
    int32_t Size = 0;
    std::vector<InventoryEntry> Entries;

    // The old form, as parallel lists. Only the migration reads it, and it stays stored afterwards.
    std::vector<Shared<MergeItem>> Items;
    std::vector<VantTime> StoreTimestamps;
};
VANT_DECLARE(BoardInventory::InventoryEntry);

namespace InventoryExtensions {

/// In coins. The last listed price repeats.
int32_t InventorySlotPrice(const BoardInventory& inventory, const InventorySettings& settings);

} // namespace InventoryExtensions
} // namespace GameLogic
