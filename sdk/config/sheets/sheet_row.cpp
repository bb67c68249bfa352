#include "sdk/config/sheets/sheet_row.h"

#include "sdk/core/text/format.h"

namespace Vantor {
namespace {

// A, B, ..., Z, AA, AB, ...: the way a spreadsheet program labels columns.
std::string ColumnLetters(size_t column) {
    constexpr size_t LetterCount = 26;
    const std::string leading = column < LetterCount ? "" : ColumnLetters(column / LetterCount - 1);
    return leading + static_cast<char>('A' + column % LetterCount);
}

} // namespace

std::string SheetPlace::ToString() const {
    if (RowNumber == 0) return Format("sheet {0}", SheetName);
    if (!Column) return Format("sheet {0}, row {1}", SheetName, RowNumber);
    return Format("sheet {0}, cell {1}{2}", SheetName, ColumnLetters(*Column), RowNumber);
}

void SheetPlace::Rethrow(const std::exception& error) const {
    const bool hasPlaceAlready = dynamic_cast<const SheetError*>(&error) != nullptr;
    if (hasPlaceAlready || (RowNumber == 0 && SheetName.empty())) std::rethrow_exception(std::current_exception());
    throw SheetError(Format("{0} ({1})", error.what(), *this), std::current_exception());
}

} // namespace Vantor
