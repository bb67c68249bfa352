/*
 * Keeps a grid of items in one flat vector, with null for an empty cell, and keeps the boosts that
 * act on cells in step with it. New items pass through `AddItem`, which builds them, to
 * `AddMergeItem`, which places them; the constructor with initial cells takes the same path.
 * Adding and removing change the cell first, then refresh the boosts, then record the modification
 * time. Pausing and time skips are handed on to each item present.
 */
#include "logic/board/merge_board.h"

#include <algorithm>

#include "logic/board/behaviours/chest.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/placements/placement.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The boosts by cell are not among the members, so `RestoreAfterReading` has them worked out after
// a board is read.
VANT_CLASS(MergeBoard, "GameLogic.Player.Board",
    Member(1, _boardItems, Named("boardItems")),
    Member(2, _boardCreationTime, Named("boardCreationTime")),
    Member(3, _lastModificationTime, Named("lastModificationTime")),
    Member(5, _width, Named("width")),
    Member(6, _height, Named("height")),
    Member(7, _boardId, Named("boardId")),
    Member(8, _hasEnded, Named("hasEnded")),
    OnDeserialized(RestoreAfterReading));

MergeBoard::MergeBoard(MergeBoardId identifier, int32_t boardWidth, int32_t boardHeight, VantTime creationTime)
    : _boardCreationTime(creationTime),
      _lastModificationTime(creationTime),
      _width(boardWidth),
      _height(boardHeight),
      _boardId(identifier) {
    // Has to precede the resize, where a negative size would turn into a huge unsigned one. Zero
    // is allowed and gives a board without cells.
    if (boardWidth < 0 || boardHeight < 0) throw ArgumentOutOfRangeException("A board cannot have a negative size");
    _boardItems.resize(static_cast<size_t>(boardWidth) * boardHeight);
}

MergeBoard::MergeBoard(MergeBoardId identifier, int32_t boardWidth, int32_t boardHeight, VantTime creationTime,
                       std::span<const InitialCell> items, IGenerationContext& context)
    : MergeBoard(identifier, boardWidth, boardHeight, creationTime) {
    // Surplus entries are dropped and missing ones leave cells empty: 25 entries on a board of 5
    // by 4 fill at most 20 cells.
    const auto count = static_cast<int32_t>(std::min(items.size(), _boardItems.size()));
    for (int32_t i = 0; i < count; ++i) {
        if (items[i].Definition) AddItem(GetCoord(i), *items[i].Definition, context, creationTime, items[i].Visibility);
    }
}

void MergeBoard::RestoreAfterReading() {
    // Read without a config, a board cannot tell its boosters. The items keep their saved multipliers in any case.
    const auto isUnresolved = [](const Shared<MergeItem>& item) { return item && !item->DefinitionRef().IsResolved(); };
    if (std::ranges::none_of(_boardItems, isUnresolved)) UpdateListOfBoostedCoordinates();
}

// One spiral is created on first use and shared by all boards, so the reference stays valid after
// the call.
const IPlacement& MergeBoard::DefaultPlacement() {
    static const SpiralPlacement spiral;
    return spiral;
}

void MergeBoard::ThrowOffTheBoard(Coordinate cell) {
    throw ArgumentOutOfRangeException(Format("Cell ({0}) is off the board", cell), "cell");
}

// Cells are numbered row by row: on a board 5 wide, index 7 is x 2, y 1.
Coordinate MergeBoard::GetCoord(int32_t index) const {
    return {Remainder(index, _width), Divide(index, _width)};
}

// Goes column by column, unlike the numbering of `GetCoord`. Cells are read only when the caller
// asks for the next item, so changes made to the board in between can show up.
Generator<PlacedItem> MergeBoard::Items() const {
    for (int32_t x = 0; x < _width; ++x) {
        for (int32_t y = 0; y < _height; ++y) {
            // Named, because g++ 12 destroys the members of a temporary in a co_yield twice.
            const PlacedItem placed{{x, y}, At({x, y})};
            if (placed.Item) co_yield placed;
        }
    }
}

Shared<MergeItem> MergeBoard::AddItem(Coordinate cell, const ItemDefinition& definition, IGenerationContext& context,
                                      VantTime timestamp, ItemVisibility visibility, bool isInBubble) {
    return AddMergeItem(cell, MakeShared<MergeItem>(definition, timestamp, visibility, isInBubble), timestamp, context);
}

Shared<MergeItem> MergeBoard::AddMergeItem(Coordinate cell, Shared<MergeItem> item, VantTime timestamp,
                                           IGenerationContext& context) {
    if (!item) throw ArgumentNullException("item");

    // Replaces whatever the cell held. The item has to be in place before the refresh, so that a
    // booster just added is taken into account.
    At(cell) = item;
    UpdateListOfBoostedCoordinatesAndApplyBoosts(timestamp);
    // The boost of the cell is looked up only after the refresh, when it reflects the new item.
    if (const F32* factor = _boostOfCoordinate.TryGetValue(cell)) item->SetTimeMultiplier(*factor, timestamp);

    // A chest that is already lootable is left alone, so its loot is not drawn a second time when
    // it is placed again. For the others the countdown is completed before the loot goes in.
    if (item->Chest().IsChest() && !item->Chest().IsLootable() &&
        item->Definition().ChestFeatures->IsInstantlyOpenedChest()) {
        item->Chest().ForceCompleteChestCountdown();
        item->Chest().FillChestWithLoot(context);
    }
    _lastModificationTime = timestamp;
    return item;
}

// Empties the cell before the refresh, so that a removed booster no longer counts. For an empty
// cell it returns null but still records the modification.
Shared<MergeItem> MergeBoard::RemoveItem(Coordinate cell, VantTime timestamp) {
    Shared<MergeItem> removed = std::exchange(At(cell), nullptr);
    UpdateListOfBoostedCoordinatesAndApplyBoosts(timestamp);
    _lastModificationTime = timestamp;
    return removed;
}

void MergeBoard::ClearBoard(VantTime timestamp) {
    std::ranges::fill(_boardItems, nullptr);
    _lastModificationTime = timestamp;
}

void MergeBoard::PauseBoardItems() {
    for (const Shared<MergeItem>& item : _boardItems) {
        if (item) item->PauseAllActions();
    }
}

void MergeBoard::UnpauseBoardItems() {
    for (const Shared<MergeItem>& item : _boardItems) {
        if (item) item->UnpauseAllActions();
    }
}

// Only `skipped` reaches the items; `currentTime` just becomes the modification time.
void MergeBoard::SkipGameTime(VantDuration skipped, VantTime currentTime) {
    for (const Shared<MergeItem>& item : _boardItems) {
        if (item) item->SkipGameTime(skipped);
    }
    _lastModificationTime = currentTime;
}

} // namespace GameLogic
