#include "logic/events/boards/board_sheet.h"

#include <algorithm>
#include <span>

#include "logic/board/board_query.h"
#include "logic/config/build/config_extensions.h"
#include "sdk/config/cells/config_lexer.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/config/sheets/spreadsheet_content.h"
#include "sdk/core/text/format.h"

namespace GameLogic::ConfigExtensions {
namespace {

using namespace MergeBoardConstants;
using SheetRows = std::span<const SheetCells>;

constexpr size_t RowsPerBlock = 1 + MergeBoardHeight;

enum TitleColumn : size_t { IdColumn, NameColumn, DescriptionColumn, SellCostColumn, ViewColumn };

void CheckWidths(SheetRows rows) {
    std::vector<int32_t> widths;
    for (const SheetCells& row : rows) widths.push_back(static_cast<int32_t>(row.size()));

    if (std::ranges::any_of(widths, [](int32_t width) { return width != MergeBoardWidth; })) {
        throw Exception(Format("Malformed board - check dimensions - should be {0} by {1}, instead widths are: {2}",
                               MergeBoardHeight, MergeBoardWidth, Join(",", widths)));
    }
}

BoardCell ReadCell(std::string_view text) {
    ConfigLexer lexer(text);
    const auto type = ParseEnum<ItemType>(lexer.ParseIdentifier());
    const auto visibility = ParseEnum<ItemVisibility>(lexer.ParseIdentifier());
    return {type, visibility};
}

std::vector<BoardCell> ReadLayout(SheetRows rows) {
    CheckWidths(rows);

    std::vector<BoardCell> layout;
    for (const SheetCells& row : rows) {
        for (const std::string& cell : row) layout.push_back(ReadCell(cell));
    }
    return layout;
}

Shared<const ICost> ReadSellCost(std::string_view text) {
    if (text.empty()) return MakeShared<NoCost>();
    return ResolveCost(text);
}

BoardInfo ReadBoard(SheetRows block) {
    const auto title = [&](TitleColumn column) { return std::string(CellOrEmpty(block.front(), column)); };
    return {ParseId<MergeBoardId>(title(IdColumn)),
            title(NameColumn),
            title(DescriptionColumn),
            ReadLayout(block.subspan(1)),
            ReadSellCost(title(SellCostColumn)),
            ParseId<ConfigPrefabId>(title(ViewColumn))};
}

} // namespace

std::vector<BoardInfo> ReadBoards(const SpreadsheetContent& sheet) {
    const SheetRows rows = sheet.Cells();

    std::vector<BoardInfo> boards;
    for (size_t first = 1; first < rows.size(); first += RowsPerBlock) {
        const SheetRows block = rows.subspan(first, std::min(RowsPerBlock, rows.size() - first));
        boards.push_back(SheetRow(sheet, first).Place().Blame([&] { return ReadBoard(block); }));
    }
    return boards;
}

} // namespace GameLogic::ConfigExtensions
