// One row of a sheet, as parsers see it. It knows where it stands, so a failure can tell the author where to look.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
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
    /// Of a whole row: its cells, in which the value that an `IValueError` is about is looked for, to name its cell.
    std::shared_ptr<const SheetCells> Cells;

    std::string ToString() const;
    /// A `SheetError` with this message and this place.
    [[noreturn]] void Throw(std::string_view message) const;

    /// Runs the work, and turns what it throws into a `SheetError` that names this place. Meanwhile this is the
    /// `Current` place.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        const Scope scope(*this);
        try {
            return work();
        } catch (const std::exception& error) {
            Rethrow(error);
        }
    }

    /// The place of the innermost `Blame` that is running on this thread, or null.
    static const SheetPlace* Current();

private:
    class Scope {
    public:
        explicit Scope(const SheetPlace& place);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const SheetPlace* _outer;
    };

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
        SheetPlace place{_sheet->Name(), _sheet->SourceRowNumber(_index), column};
        if (!column) place.Cells = std::make_shared<const SheetCells>(Cells());
        return place;
    }

private:
    const SpreadsheetContent* _sheet;
    size_t _index;
};

} // namespace Vantor
