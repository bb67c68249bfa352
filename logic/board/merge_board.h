// One merge board of a player: a grid of cells, each empty or holding an item, with the rules that change it. Nothing
// here pays or checks a price; that is for the actions that call these operations.
//
// Some scans go row by row and others column by column. Each order is part of what the server replays.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "logic/board/board_grid.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/merge_board_act.h"
#include "logic/board/merge_board_id.h"
#include "logic/board/merge_result.h"
#include "sdk/core/collections/generator.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/core/math/fixed_point.h"

namespace GameLogic {

class IConsumptionContext;
class IGenerationContext;
class IPlacement;
struct IConsumptionCheckResult;

struct PlacedItem {
    Coordinate Cell;
    Shared<MergeItem> Item;
};

/// What a cell of a new board starts with.
struct InitialCell {
    /// Null leaves the cell empty.
    Ptr<const ItemDefinition> Definition;
    ItemVisibility Visibility = ItemVisibility::Visible;
};

class MergeBoard final : public IBoardQuery {
    VANT_DECLARE_FRIEND(MergeBoard);

public:
    using ItemPredicate = std::function<bool(const MergeItem&)>;
    using SeenItemTest = FunctionRef<bool(ItemType)>;

    /// Has no cells until it is read.
    MergeBoard() = default;
    MergeBoard(MergeBoardId identifier, int32_t boardWidth, int32_t boardHeight, VantTime creationTime);
    /// Fills the cells row by row; items beyond the last cell are ignored.
    MergeBoard(MergeBoardId identifier, int32_t boardWidth, int32_t boardHeight, VantTime creationTime,
               std::span<const InitialCell> items, IGenerationContext& context);

    // A copy would share its items with the original.
    MergeBoard(MergeBoard&&) = default;
    MergeBoard& operator=(MergeBoard&&) = default;

    // The grid (merge_board.cpp). Reading or writing a cell that is off the board throws.

    /// Finds the nearest empty cell.
    static const IPlacement& DefaultPlacement();

    MergeBoardId GetBoardIdentifier() const { return _boardId; }
    BoardSize BoardDimensions() const override { return {_width, _height}; }
    BoardSize GetBoardSize() const { return BoardDimensions(); }
    VantTime GetBoardCreationTime() const { return _boardCreationTime; }
    VantTime LastModificationTime() const { return _lastModificationTime; }
    void MarkBoardModified(VantTime timestamp) { _lastModificationTime = timestamp; }
    bool HasEnded() const { return _hasEnded; }
    void SetEnded(bool hasEnded) { _hasEnded = hasEnded; }

    static constexpr int32_t GetIndex(int32_t x, int32_t y, int32_t width) { return x + y * width; }
    int32_t GetIndex(Coordinate cell) const { return GetIndex(cell.X, cell.Y, _width); }
    Coordinate GetCoord(int32_t index) const;

    bool IsValid(Coordinate cell) const override { return BoardDimensions().Contains(cell); }
    bool IsEmpty(Coordinate cell) const override { return IsValid(cell) && !At(cell); }
    bool IsValidCoordinate(Coordinate cell) const { return IsValid(cell); }
    bool IsCoordinateValidAndEmpty(Coordinate cell) const { return IsEmpty(cell); }

    /// Null for an empty cell. The item stays usable after it has left the board.
    Shared<MergeItem> GetItemAtPosition(Coordinate cell) const { return At(cell); }
    Shared<MergeItem> operator[](Coordinate cell) const { return At(cell); }
    /// Null also for a cell that is off the board.
    Shared<MergeItem> TryGetItem(Coordinate cell) const { return IsValid(cell) ? At(cell) : nullptr; }
    BoardGrid GetBoardItems() const { return {_boardItems, BoardDimensions()}; }
    /// Column by column; a cell is read when it is reached.
    Generator<PlacedItem> Items() const;

    /// Replaces whatever is in the cell.
    Shared<MergeItem> AddItem(Coordinate cell, const ItemDefinition& definition, IGenerationContext& context,
                              VantTime timestamp, ItemVisibility visibility = ItemVisibility::Visible,
                              bool isInBubble = false);
    Shared<MergeItem> AddMergeItem(Coordinate cell, Shared<MergeItem> item, VantTime timestamp,
                                   IGenerationContext& context);
    /// Returns what was there.
    Shared<MergeItem> RemoveItem(Coordinate cell, VantTime timestamp);
    /// Leaves the boost table as it is.
    void ClearBoard(VantTime timestamp);
    /// Uses the nearest empty cell when the primary one is taken; false on a full board.
    bool TryToPlaceRewardOrBoughtItemToBoard(Coordinate primaryCell, const ItemDefinition& definition,
                                             IGenerationContext& context, VantTime timestamp, ItemVisibility visibility,
                                             bool isInBubble);

    void PauseBoardItems();
    void UnpauseBoardItems();
    void SkipGameTime(VantDuration skipped, VantTime currentTime);

    // Boosts (merge_board_boosts.cpp).

    /// The factor of each cell that a booster reaches, empty cells included.
    const OrderedDictionary<Coordinate, F32>& GetBoostedCoordinates() const { return _boostOfCoordinate; }
    void UpdateListOfBoostedCoordinates();
    /// Rewrites the stored times of every item, so even a call that changes no factor changes the checksum.
    void ApplyBoosts(VantTime timestamp);
    void UpdateListOfBoostedCoordinatesAndApplyBoosts(VantTime timestamp);

    // Dragging one item onto another cell (merge_board_drags.cpp). What a drop does is chosen from these by
    // `ResolveDrop` (drop_resolution.h).

    MergeResult GetMoveResult(Coordinate from, Coordinate to) const;
    /// Despite the name, true when a cell is off the board or both are the same one.
    bool CheckThatBothCoordinatesAreValidAndNotSameOnes(Coordinate from, Coordinate to) const;
    bool WouldBeValidMergeAttempt(Coordinate from, Coordinate to) const;
    bool WouldBeValidSinkAttempt(Coordinate from, Coordinate to) const;
    const IConsumptionCheckResult& WouldBeValidConsumeAttempt(Coordinate from, Coordinate to,
                                                              IConsumptionContext& context) const;

    /// Returns where the item ended up.
    Coordinate ProcessMove(Coordinate from, Coordinate to, VantTime time);
    /// Returns where the displaced item ended up: the nearest empty cell, or `from` on a full board.
    Coordinate ProcessSwap(Coordinate from, Coordinate to, VantTime time);
    /// The acts are the reveals, the merge, then at most one bubble and one extra product. There are none, and the
    /// board stays as it is, when the mechanic gives no product.
    MergeBoardActs ProcessMerge(Coordinate from, Coordinate to, VantTime time, SeenItemTest hasPlayerAlreadySeenItem,
                                bool bubblesCanAppear, int32_t playerBehaviourBasedChance, IGenerationContext& context);
    MergeBoardActs ProcessSinkIn(Coordinate from, Coordinate to, VantTime time, IGenerationContext& context);
    MergeBoardActs ProcessConsumeIn(Coordinate from, Coordinate to, VantTime time, IConsumptionContext& context);

    // Operations on one item (merge_board_taps.cpp). A tap that does not apply to its cell returns no acts.

    MergeBoardActs ProcessActivationForCoordinate(Coordinate cell, VantTime time, IGenerationContext& context);
    MergeBoardActs ProcessChestClickForCoordinate(Coordinate cell, VantTime time, IGenerationContext& context);
    /// Only removes the item; its collect action is the caller's to apply.
    MergeBoardActs ProcessCollectForCoordinate(Coordinate cell, VantTime time);
    MergeBoardActs ProcessSellForCoordinate(const SharedGameConfig& gameConfig, Coordinate cell, VantTime time);
    MergeBoardActs ProcessSpeedUpForCoordinate(Coordinate cell, VantTime time);
    MergeBoardActs ProcessLevelUpItem(Coordinate cell, VantTime time, IGenerationContext& context);
    MergeBoardActs ProcessBubbleClickForCoordinate(Coordinate cell, VantTime time);
    MergeBoardActs ProcessUnlockItemForCoordinate(Coordinate cell, VantTime time);
    MergeBoardActs ProcessUnboxItemForCoordinate(Coordinate cell, VantTime time);

    /// Merges the item with itself, if that has a product. The boost table is not rebuilt.
    void UpgradeItem(Coordinate cell, VantTime timestamp, IGenerationContext& context);
    /// Opens the boxes beside the cell, and those beside every item that this makes visible, depth first.
    void UpdateVisibilityOfNeighborsRecursive(MergeBoardActs& acts, Coordinate position, VantTime currentTime);
    std::pair<Currencies, int64_t> SellPrice(const MergeItem& item, const SharedGameConfig& gameConfig) const;

    // Bringing in and taking out items (merge_board_spawns.cpp).

    /// On a full board nothing is added and the act is `Nothing`.
    MergeBoardAct SpawnToBoard(const ItemDefinition& definition, Coordinate spawnedFrom, VantTime time, bool bubbled,
                               IGenerationContext& context);
    /// Each item is added only when its act is taken.
    Generator<MergeBoardAct> ManualSpawnMultipleItemsToBoard(const ItemDefinition& definition, Coordinate spawnerCell,
                                                             std::vector<Coordinate> cells, int32_t howManyToSpawn,
                                                             VantTime time, ItemVisibility visibility,
                                                             IGenerationContext& context);
    /// Column by column. Each item is replaced only when its act is taken.
    Generator<MergeBoardAct> ReplaceItems(VantTime timestamp, ItemPredicate matcher, IGenerationContext& context,
                                          const ItemDefinition& replacementItem);
    /// Column by column.
    bool FindAndRemoveFirstVisibleItemOfCertainType(ItemType itemType, VantTime timestamp, bool areBubbleItemsAllowed);

    // The timed update (merge_board_update.cpp). With nothing due, neither allocates.

    bool NeedsUpdate(VantTime endTimestamp) const;
    /// Runs the events of all items that are due by then, in the order of their times.
    MergeBoardActs Update(VantTime endTimestamp, IGenerationContext& context);

    // Queries (merge_board_queries.cpp). They go row by row unless they say otherwise, and one that finds a single
    // cell answers `Coordinate::Invalid` for none.

    bool HasEmptySpace() const;
    Coordinate FindFirstEmptySlot() const;
    std::vector<Coordinate> GetAllEmptySlots() const;

    int32_t CountVisibleItemsOfType(ItemType itemType, bool areBubbleItemsAllowed) const;
    bool HasAtLeastOneVisibleItem(ItemType itemType, bool areBubbleItemsAllowed) const;
    bool HasAtLeastOnePartiallyVisibleItem(ItemType itemType, bool areBubbleItemsAllowed) const;
    /// An empty list accepts every visibility.
    int32_t CountItemsOfType(ItemType itemType, const std::vector<ItemVisibility>& visibilities = {}) const;
    int32_t CountAllVisibleItems() const;
    int32_t CountAllItemsInBubbles() const;

    Coordinate FindFirstItemOfCertainType(ItemType itemType) const;
    Coordinate FindFirstItemOfCertainType(ItemType itemType, ItemVisibility visibility,
                                          Coordinate start = Coordinate::Zero) const;
    std::vector<Coordinate> FindAllCoordinatesOfCertainItemType(ItemType itemType) const;
    std::vector<Coordinate> FindAllItemsOfCertainTypes(const std::vector<ItemType>& itemTypes) const;
    std::vector<Coordinate> FindAllBoosterItems() const;
    std::vector<Coordinate> FindAllActivableAndVisibleItems() const;
    std::vector<Shared<MergeItem>> GetAllMergeItems() const;
    /// None for a definition without a chain.
    std::vector<Shared<MergeItem>> GetAllVisibleMergeItemsOfChain(const ItemDefinition& definition) const;
    /// Column by column; a cell is tested when it is reached.
    Generator<PlacedItem> FindItems(ItemPredicate predicate) const;
    bool IsOpeningChest(VantTime currentTime) const;

private:
    const Shared<MergeItem>& At(Coordinate cell) const { return _boardItems[CheckedIndex(cell)]; }
    Shared<MergeItem>& At(Coordinate cell) { return _boardItems[CheckedIndex(cell)]; }
    size_t CheckedIndex(Coordinate cell) const {
        const auto index = static_cast<size_t>(GetIndex(cell));
        if (!IsValid(cell) || index >= _boardItems.size()) ThrowOffTheBoard(cell);
        return index;
    }
    [[noreturn]] static void ThrowOffTheBoard(Coordinate cell);
    void RestoreAfterReading();

    bool AreTwoItems(Coordinate from, Coordinate to) const;
    /// The cell itself if it is empty; none on a full board.
    Nullable<Coordinate> NearestEmptyCell(Coordinate cell) const;
    void RefreshBoostOfItem(Coordinate cell, VantTime timestamp);
    void RemoveUsedUpProducer(MergeBoardActs& acts, const MergeItem& producer, Coordinate cell, VantTime time,
                              IGenerationContext& context);
    void SpawnBubbleAfterMerge(MergeBoardActs& acts, const ItemDefinition& product, Coordinate cell, VantTime time,
                               SeenItemTest hasPlayerAlreadySeenItem, int32_t playerBehaviourBasedChance,
                               IGenerationContext& context);

    std::vector<Shared<MergeItem>> _boardItems; // row by row
    VantTime _boardCreationTime;
    VantTime _lastModificationTime;
    int32_t _width = MergeBoardConstants::MergeBoardWidth;
    int32_t _height = MergeBoardConstants::MergeBoardHeight;
    MergeBoardId _boardId;
    bool _hasEnded = false;

    OrderedDictionary<Coordinate, F32> _boostOfCoordinate; // not saved
};

} // namespace GameLogic
