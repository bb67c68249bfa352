/*
 * Collects rows group by group and lays them out only in `ToSheet`, because the width of a group
 * depends on its longest row. Short rows are padded there, so that a group starts at the same
 * column in each line.
 */
#include "logic/config/build/sheet_writer.h"

#include <algorithm>

#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/strings.h"

namespace GameLogic {

namespace {

// List columns are added as a whole set, so the header may overshoot: `Type,[Item],[Weight]` at
// width 4 grows to five columns. With no list column there is nothing to add, and the loop must
// not start, or it would never end.
SheetCells Widened(SheetCells header, size_t width) {
    const auto isList = [](const std::string& column) { return column.starts_with('['); };
    const SheetCells repeated(std::ranges::find_if(header, isList), header.end());
    while (header.size() < width && !repeated.empty()) AddAll(header, repeated);
    return header;
}

} // namespace

SheetWriter::SheetWriter(std::string_view name, std::initializer_list<std::string_view> groups) : _name(name) {
    for (const std::string_view group : groups) {
        const std::vector<std::string_view> columns = Split(group, ',');
        _headers.emplace_back(columns.begin(), columns.end());
    }
}

void SheetWriter::AddRow(std::vector<Group> groups) {
    for (const Group& group : groups) {
        for (const std::string& cell : group.Cells) {
            if (cell.find_first_of("\r\n") == std::string::npos) continue;
            throw InvalidOperationException(Format("Cannot convert {0} to CSV", cell));
        }
    }
    _rows.push_back(std::move(groups));
}

SpreadsheetContent SheetWriter::ToSheet() const {
    std::vector<SheetCells> lines(1 + _rows.size());
    for (size_t group = 0; group < _headers.size(); ++group) {
        size_t width = 0;
        // `at` throws for a row with fewer groups than the header, which the plain indexing below
        // relies on.
        for (const auto& row : _rows) width = std::max(width, row.at(group).Cells.size());
        AddAll(lines.front(), Widened(_headers[group], width));

        for (size_t row = 0; row < _rows.size(); ++row) {
            AddAll(lines[row + 1], _rows[row][group].Cells);
            lines[row + 1].resize(lines.front().size());
        }
    }
    return SpreadsheetContent(_name, std::move(lines));
}

} // namespace GameLogic
