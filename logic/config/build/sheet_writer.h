// Writes a sheet whose list columns are repeated as often as its longest row needs.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/config/sheets/spreadsheet_content.h"
#include "sdk/core/text/format.h"

namespace GameLogic {

class SheetWriter {
public:
    /// What a row holds in one group of columns.
    struct Group {
        SheetCells Cells;

        Group(SheetCells cells) : Cells(std::move(cells)) {}
        template <class Value>
        Group(const Value& value) : Cells{Format("{0}", value)} {}
    };

    /// Each of `groups` names its columns, with commas between them. The list columns at the end of a group repeat
    /// together: "Type,[Item],[Weight]" may become "Type,[Item],[Weight],[Item],[Weight]".
    SheetWriter(std::string_view name, std::initializer_list<std::string_view> groups);

    /// Throws for a text with a line break, which a cell cannot hold.
    void AddRow(std::vector<Group> groups);

    SpreadsheetContent ToSheet() const;

private:
    std::string _name;
    std::vector<SheetCells> _headers;
    std::vector<std::vector<Group>> _rows;
};

} // namespace GameLogic
