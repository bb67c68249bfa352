/*
 * Turns the sheet of drawn boards into `BoardInfo` values. `ReadBoards` cuts the sheet into
 * blocks; `ReadBoard` takes the title row apart and hands the rows below it to `ReadLayout`, which
 * checks their widths before it reads a cell. Parsing runs through `Blame` on the place of the
 * cell or row concerned, which ties a failure to its spot in the sheet.
 */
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

constexpr size_t RowsPerBlock = 1 + MergeBoardHeight;

// The values serve as indexes into the title row, so their order must match the order of its
// cells.
enum TitleColumn : size_t { IdColumn, NameColumn, DescriptionColumn, SellCostColumn, ViewColumn };

// A row of the wrong width is named at its first cell too many, or at the first that it lacks.
void CheckWidths(const SpreadsheetContent& sheet, size_t first, size_t count) {
    std::vector<int32_t> widths;
    std::optional<SheetPlace> faulty;
    for (size_t row = first; row < first + count; ++row) {
        // Widths are still collected after the first fault, so that the message can list the whole
        // block.
        const size_t width = sheet.Cells()[row].size();
        widths.push_back(static_cast<int32_t>(width));
        if (width != MergeBoardWidth && !faulty)
            faulty = SheetRow(sheet, row).Place(std::min<size_t>(width, MergeBoardWidth));
    }
    if (!faulty) return;
    faulty->Throw(Format("Malformed board - check dimensions - should be {0} by {1}, instead widths are: {2}",
                         MergeBoardHeight, MergeBoardWidth, Join(",", widths)));
}

// The lexer moves on with each identifier, so the type has to be read before the visibility, as in
// `Bottle_01 PartiallyVisible`.
BoardCell ReadCell(std::string_view text) {
    ConfigLexer lexer(text);
    const auto type = ParseEnum<ItemType>(lexer.ParseIdentifier());
    const auto visibility = ParseEnum<ItemVisibility>(lexer.ParseIdentifier());
    return {type, visibility};
}

// With seven columns, the cell at row 2, column 3, both counted from 0, lands at index 2 * 7 + 3 =
// 17. This relies on `CheckWidths` having thrown on uneven rows. Too few rows pass here and are
// left to the constructor of `BoardInfo`.
std::vector<BoardCell> ReadLayout(const SpreadsheetContent& sheet, size_t first, size_t count) {
    CheckWidths(sheet, first, count);

    std::vector<BoardCell> layout;
    for (size_t row = first; row < first + count; ++row) {
        const SheetRow cells(sheet, row);
        for (size_t column = 0; column < cells.Cells().size(); ++column) {
            layout.push_back(cells.Place(column).Blame([&] { return ReadCell(cells[column]); }));
        }
    }
    return layout;
}

Shared<const ICost> ReadSellCost(std::string_view text) {
    // An empty cell means a cost object that asks nothing, not a null pointer.
    if (text.empty()) return MakeShared<NoCost>();
    return ResolveCost(text);
}

BoardInfo ReadBoard(const SpreadsheetContent& sheet, size_t first, size_t count) {
    const SheetRow title(sheet, first);
    const auto cell = [&](TitleColumn column) { return std::string(title[column]); };
    const auto read = [&](TitleColumn column, auto parse) {
        return title.Place(column).Blame([&] { return parse(cell(column)); });
    };
    return {read(IdColumn, [](const std::string& text) { return ParseId<MergeBoardId>(text); }),
            cell(NameColumn),
            cell(DescriptionColumn),
            ReadLayout(sheet, first + 1, count - 1),
            read(SellCostColumn, [](const std::string& text) { return ReadSellCost(text); }),
            read(ViewColumn, [](const std::string& text) { return ParseId<ConfigPrefabId>(text); })};
}

} // namespace

std::vector<BoardInfo> ReadBoards(const SpreadsheetContent& sheet) {
    const size_t rowCount = sheet.Cells().size();

    std::vector<BoardInfo> boards;
    for (size_t first = 1; first < rowCount; first += RowsPerBlock) {
        // Row 0 is the header. In a sheet of 18 rows the second block starts at row 11 and gets
        // the 7 rows that remain, so nothing is read past the end.
        const size_t count = std::min(RowsPerBlock, rowCount - first);
        boards.push_back(SheetRow(sheet, first).Place().Blame([&] { return ReadBoard(sheet, first, count); }));
    }
    return boards;
}

} // namespace GameLogic::ConfigExtensions
