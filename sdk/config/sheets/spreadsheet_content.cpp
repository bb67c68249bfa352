/*
 * Stores a sheet's rows beside a parallel list of the numbers its author sees, and makes filtered
 * copies and comma-separated text from them. Index i in one list belongs to index i in the other,
 * so rows enter only through the constructor or AddRow, which extend both. The filters leave their
 * source alone and rebuild through AddRow, handing on the old row numbers.
 */
#include "sdk/config/sheets/spreadsheet_content.h"

#include <algorithm>
#include <numeric>

namespace Vantor {

SpreadsheetContent::SpreadsheetContent(std::string name, std::vector<SheetCells> cells)
    : _name(std::move(name)), _cells(std::move(cells)), _sourceRowNumbers(_cells.size()) {
    std::iota(_sourceRowNumbers.begin(), _sourceRowNumbers.end(), size_t{1});
}

std::span<const std::string> SpreadsheetContent::Header() const {
    if (_cells.empty()) return {};
    return _cells.front();
}

// The search compares whole names exactly. With duplicate headers the leftmost wins, and a sheet
// without rows finds nothing because its header is an empty span.
std::optional<size_t> SpreadsheetContent::FindColumn(std::string_view header) const {
    const auto found = std::ranges::find(Header(), header);
    if (found == Header().end()) return std::nullopt;
    return static_cast<size_t>(found - Header().begin());
}

std::string_view SpreadsheetContent::GetCellOrDefault(size_t row, size_t column, std::string_view defaultValue) const {
    return row < _cells.size() && column < _cells[row].size() ? std::string_view(_cells[row][column]) : defaultValue;
}

void SpreadsheetContent::AddRow(SheetCells cells, size_t sourceRowNumber) {
    _cells.push_back(std::move(cells));
    _sourceRowNumbers.push_back(sourceRowNumber);
}

SpreadsheetContent SpreadsheetContent::FilterRows(const std::function<bool(const SheetCells&, size_t)>& keep) const {
    SpreadsheetContent result(_name);
    for (size_t row = 0; row < _cells.size(); ++row) {
        if (keep(_cells[row], row)) result.AddRow(_cells[row], _sourceRowNumbers[row]);
    }
    return result;
}

SpreadsheetContent SpreadsheetContent::FilterColumns(const std::function<bool(std::string_view, size_t)>& keep) const {
    SpreadsheetContent result(_name);
    for (size_t row = 0; row < _cells.size(); ++row) {
        SheetCells kept;
        for (size_t column = 0; column < _cells[row].size(); ++column) {
            // Cells beyond the header are offered to keep under an empty name, so the predicate
            // decides about them too.
            if (keep(CellOrEmpty(Header(), column), column)) kept.push_back(_cells[row][column]);
        }
        result.AddRow(std::move(kept), _sourceRowNumbers[row]);
    }
    return result;
}

std::string SpreadsheetContent::ToString() const {
    std::string text;
    for (const SheetCells& row : _cells) {
        for (size_t column = 0; column < row.size(); ++column) {
            if (column > 0) text += ',';
            text += EscapeValue(row[column]);
        }
        text += '\n';
    }
    return text;
}

std::string SpreadsheetContent::EscapeValue(std::string_view cell) {
    if (cell.find_first_of("\",") == std::string_view::npos) return std::string(cell);

    std::string quoted = "\"";
    // Quotes inside the cell are doubled: the cell 5" wide, with its quote mark, becomes "5""
    // wide".
    for (const char c : cell) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

} // namespace Vantor
