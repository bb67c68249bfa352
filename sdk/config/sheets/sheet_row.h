// One row of a sheet, as parsers see it. It knows where it stands, so a failure can tell the author where to look.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/config/parse_error.h"
#include "sdk/config/sheets/spreadsheet_content.h"

namespace Vantor {

/// A failure with its place appended: "<message> (sheet Items, cell C7)". The bare failure is its inner exception.
VANT_EXCEPTION(SheetError, ParseError);

struct SheetPlace {
    std::string SheetName;
    /// From 1; 0 for the sheet as a whole, or, without a name, for something that came from no sheet.
    size_t RowNumber = 0;
    std::optional<size_t> Column;

    std::string ToString() const;

    /// Runs the work, and turns what it throws into a `SheetError` that names this place.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const std::exception& error) {
            Rethrow(error);
        }
    }

private:
    [[noreturn]] void Rethrow(const std::exception& error) const;
};

class SheetRow {
public:
    SheetRow(const SpreadsheetContent& sheet, size_t index) : _sheet(&sheet), _index(index) {}

    const SheetCells& Cells() const { return _sheet->Cells().at(_index); }
    /// A column that is absent, or beyond the end of the row, reads as empty.
    std::string_view operator[](std::optional<size_t> column) const {
        return column ? CellOrEmpty(Cells(), *column) : "";
    }

    /// Of one cell, or of the whole row.
    SheetPlace Place(std::optional<size_t> column = std::nullopt) const {
        return {_sheet->Name(), _sheet->SourceRowNumber(_index), column};
    }

private:
    const SpreadsheetContent* _sheet;
    size_t _index;
};

} // namespace Vantor
