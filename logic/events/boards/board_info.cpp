/*
 * Defines the starting layout of an event's board and refuses layouts that cannot be played. The
 * constructor checks the cells once; BoardTuples later pairs their item types with definitions
 * from the config, and BoardEventModel builds the live board from the result.
 */
#include "logic/events/boards/board_info.h"

#include <algorithm>

#include "logic/board/merge_board.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_sheet_rows.h"
#include "logic/player/requirements/cost.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

using namespace MergeBoardConstants;

bool HoldsItem(BoardCell cell) {
    return cell.ItemType != ItemType::None;
}

// A cell without an item can still be marked visible, so both conditions are needed.
bool ShowsItem(BoardCell cell) {
    return HoldsItem(cell) && cell.ItemVisibility == ItemVisibility::Visible;
}

void CheckLayout(const std::vector<BoardCell>& layout) {
    const auto refusal = [](std::string message) {
        return ArgumentOutOfRangeException(std::move(message), "boardLayout");
    };

    // The layout is a flat list with one entry per cell, empty cells included, so its size must
    // match the board exactly.
    if (layout.size() != MergeBoardTotalSize) {
        throw refusal(Format(
            "Supplied board layout is invalid in size (count != {0} * {1}) which is the expected size for merge boards",
            MergeBoardWidth, MergeBoardHeight));
    }
    // The visibility check below would also catch an empty board, but testing this first gives the
    // more precise message.
    if (std::ranges::none_of(layout, HoldsItem)) {
        throw refusal("Supplied board layout contains only none items, board should have at least not None item");
    }
    if (std::ranges::none_of(layout, ShowsItem)) {
        throw refusal(
            "Supplied board layout contains no visible items, board should have at least one Visible state that is not "
            "None item");
    }
}

} // namespace

VANT_CLASS(BoardCell, "Code.GameLogic.GameEvents",
    Member(1, ItemType),
    Member(2, ItemVisibility));

VANT_CLASS(BoardInfo, "Code.GameLogic.GameEvents",
    Member(1, BoardId),
    Member(2, DisplayName),
    Member(3, Description),
    Member(4, BoardLayout),
    Member(5, Width),
    Member(6, Height),
    Member(7, ItemSellCost),
    Member(8, BoardPrefabId));

// Keeps one entry per cell in the same order, empty cells included, because the index is what
// places an item on the board.
std::vector<InitialCell> LookUpCells(const std::vector<BoardCell>& cells, const SharedGameConfig& config) {
    std::vector<InitialCell> found;
    found.reserve(cells.size());
    for (const BoardCell cell : cells) found.push_back({config.LookupItem(cell.ItemType), cell.ItemVisibility});
    return found;
}

// Width and Height come from the board constants and not from the caller, so they agree with the
// size that CheckLayout demands.
BoardInfo::BoardInfo(MergeBoardId boardId, std::string displayName, std::string description,
                     std::vector<BoardCell> boardLayout, Shared<const ICost> itemSellCost, ConfigPrefabId boardPrefabId)
    : BoardId(Required(boardId, "boardId")),
      DisplayName(std::move(displayName)),
      Description(std::move(description)),
      BoardLayout(std::move(boardLayout)),
      Width(MergeBoardWidth),
      Height(MergeBoardHeight),
      ItemSellCost(std::move(itemSellCost)),
      BoardPrefabId(boardPrefabId) {
    // Runs on the member, since the parameter is already moved from. A throw here means that no
    // BoardInfo with a bad layout comes out of this constructor.
    CheckLayout(*BoardLayout);
}

// Builds a new list on each call and needs BoardLayout to be set.
std::vector<InitialCell> BoardInfo::BoardTuples(const SharedGameConfig& config) const {
    return LookUpCells(*BoardLayout, config);
}

} // namespace GameLogic
