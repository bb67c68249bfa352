// How a merge board starts out: the main board of a new player, or the board of an event.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/board/items/item_visibility.h"
#include "logic/board/merge_board_id.h"
#include "logic/config/config_prefab_id.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

class ICost;
struct InitialCell;

struct BoardCell {
    using Tuple = std::pair<GameLogic::ItemType, GameLogic::ItemVisibility>;

    GameLogic::ItemType ItemType{};
    GameLogic::ItemVisibility ItemVisibility{};

    static BoardCell FromTuple(Tuple tuple) { return {tuple.first, tuple.second}; }
    Tuple ToTuple() const { return {ItemType, ItemVisibility}; }
    bool operator==(const BoardCell&) const = default;
};
VANT_DECLARE(BoardCell);

/// What a `MergeBoard` is built from. A type that the config lacks gives an empty cell.
std::vector<InitialCell> LookUpCells(const std::vector<BoardCell>& cells, const SharedGameConfig& config);

struct BoardInfo : IGameConfigData<MergeBoardId> {
    MergeBoardId BoardId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    /// Row by row, from the top.
    Nullable<std::vector<BoardCell>> BoardLayout;
    int32_t Width = 0;
    int32_t Height = 0;
    Shared<const ICost> ItemSellCost;
    ConfigPrefabId BoardPrefabId;

    BoardInfo() = default;
    /// Throws unless the layout fills a board and shows at least one item.
    BoardInfo(MergeBoardId boardId, std::string displayName, std::string description,
              std::vector<BoardCell> boardLayout, Shared<const ICost> itemSellCost, ConfigPrefabId boardPrefabId);

    MergeBoardId ConfigKey() const { return BoardId; }
    std::vector<InitialCell> BoardTuples(const SharedGameConfig& config) const;
};
VANT_DECLARE(BoardInfo);

} // namespace GameLogic
