#include "sdk/config/sheets/sheet_row.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/text/format.h"
#include "sdk/core/value_error.h"

namespace Vantor {
namespace {

// A, B, ..., Z, AA, AB, ...: the way a spreadsheet program labels columns.
std::string ColumnLetters(size_t column) {
    constexpr size_t LetterCount = 26;
    const std::string leading = column < LetterCount ? "" : ColumnLetters(column / LetterCount - 1);
    return leading + static_cast<char>('A' + column % LetterCount);
}

thread_local const SheetPlace* CurrentPlace = nullptr;

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Whether the value stands in the cell as a word of its own, as a key does in a list or a director action.
bool HoldsWord(std::string_view cell, std::string_view value) {
    for (size_t at = cell.find(value); at != std::string_view::npos; at = cell.find(value, at + 1)) {
        const size_t end = at + value.size();
        if ((at == 0 || !IsWordCharacter(cell[at - 1])) && (end == cell.size() || !IsWordCharacter(cell[end])))
            return true;
    }
    return false;
}

// The cell that holds the value: the first that is the value, else the first that holds it as a word.
std::optional<size_t> FindValue(const SheetCells& cells, std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (const auto exact = std::ranges::find(cells, value); exact != cells.end()) return exact - cells.begin();
    const auto holding = std::ranges::find_if(cells, [&](const std::string& cell) { return HoldsWord(cell, value); });
    if (holding != cells.end()) return holding - cells.begin();
    return std::nullopt;
}

} // namespace

SheetPlace::Scope::Scope(const SheetPlace& place) : _outer(CurrentPlace) {
    CurrentPlace = &place;
}

SheetPlace::Scope::~Scope() {
    CurrentPlace = _outer;
}

const SheetPlace* SheetPlace::Current() {
    return CurrentPlace;
}

std::string SheetPlace::ToString() const {
    if (RowNumber == 0) return Format("sheet {0}", SheetName);
    if (!Column) return Format("sheet {0}, row {1}", SheetName, RowNumber);
    return Format("sheet {0}, cell {1}{2}", SheetName, ColumnLetters(*Column), RowNumber);
}

void SheetPlace::Throw(std::string_view message) const {
    throw SheetError(Format("{0} ({1})", message, *this));
}

void SheetPlace::Rethrow(const std::exception& error) const {
    const bool hasPlaceAlready = dynamic_cast<const SheetError*>(&error) != nullptr;
    if (hasPlaceAlready || (RowNumber == 0 && SheetName.empty())) std::rethrow_exception(std::current_exception());
    SheetPlace place{SheetName, RowNumber, Column};
    const auto* valueError = dynamic_cast<const IValueError*>(&error);
    if (!Column && Cells && valueError) place.Column = FindValue(*Cells, valueError->Value());
    throw SheetError(Format("{0} ({1})", error.what(), place), std::current_exception());
}

} // namespace Vantor
