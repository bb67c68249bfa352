// Reads CSV text line by line. A cell cannot span lines, and a line that starts with "//" is a row without cells.
// A cell that is too long, is not UTF-8 or leaves a quote open at the end of its line stops the reading, naming the
// cell.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/config/sheets/spreadsheet_content.h"

namespace Vantor {

class CsvStream {
public:
    /// Longer cells are refused before they are copied: no sheet needs them, and they would only slow everything after.
    static constexpr size_t MaxCellBytes = 64 * 1024;

    /// The UTF-8 input must outlive the stream. Without a separator, the first line that is no comment decides
    /// between comma and semicolon.
    CsvStream(std::string name, std::string_view text, std::optional<char> separator = std::nullopt);
    CsvStream(std::string name, std::span<const uint8_t> bytes, std::optional<char> separator = std::nullopt);

    const std::string& Name() const { return _name; }
    /// The next row, or none after the last.
    std::optional<SheetCells> ReadRow();
    /// All rows that are left, as a sheet of the stream's name.
    SpreadsheetContent ReadSheet();

private:
    std::string_view ReadLine();
    char DetectSeparator(std::string_view line) const;

    std::string _name;
    std::string_view _unread;
    std::optional<char> _separator;
    size_t _lineNumber = 0;
};

} // namespace Vantor
