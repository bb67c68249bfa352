// Reads CSV text line by line. A cell cannot span lines, and a line that starts with "//" is a row without cells.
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
};

} // namespace Vantor
