#include "sdk/config/sheets/csv_stream.h"

#include <algorithm>

#include "sdk/config/parse_error.h"
#include "sdk/core/bytes.h"

namespace Vantor {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Unquote(std::string_view raw) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::string(raw);

    const std::string_view body = raw.substr(1, raw.size() - 2);
    std::string cell;
    for (size_t at = 0; at < body.size(); ++at) {
        cell += body[at];
        if (body.substr(at).starts_with("\"\"")) ++at;
    }
    return cell;
}

SheetCells SplitLine(std::string_view line, char separator) {
    SheetCells cells;
    size_t cellStart = 0;
    bool inQuotes = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // A doubled quote leaves the quotes and enters them again, so it needs no case of its own.
        if (line[at] == '"') inQuotes = !inQuotes;
        if (line[at] != separator || inQuotes) continue;
        cells.push_back(Unquote(line.substr(cellStart, at - cellStart)));
        cellStart = at + 1;
    }
    cells.push_back(Unquote(line.substr(cellStart)));
    return cells;
}

} // namespace

CsvStream::CsvStream(std::string name, std::string_view text, std::optional<char> separator)
    : _name(std::move(name)), _unread(text), _separator(separator) {
    if (_unread.starts_with(ByteOrderMark)) _unread.remove_prefix(ByteOrderMark.size());
}

CsvStream::CsvStream(std::string name, std::span<const uint8_t> bytes, std::optional<char> separator)
    : CsvStream(std::move(name), AsText(bytes), separator) {}

std::optional<SheetCells> CsvStream::ReadRow() {
    if (_unread.empty()) return std::nullopt;

    const std::string_view line = ReadLine();
    if (line.starts_with("//")) return SheetCells();
    if (!_separator) _separator = DetectSeparator(line);
    return SplitLine(line, *_separator);
}

SpreadsheetContent CsvStream::ReadSheet() {
    std::vector<SheetCells> rows;
    while (std::optional<SheetCells> row = ReadRow()) rows.push_back(std::move(*row));
    return SpreadsheetContent(_name, std::move(rows));
}

std::string_view CsvStream::ReadLine() {
    const std::string_view line = _unread.substr(0, _unread.find_first_of("\r\n"));
    _unread.remove_prefix(line.size());
    if (!_unread.empty()) _unread.remove_prefix(_unread.starts_with("\r\n") ? 2 : 1);
    return line;
}

char CsvStream::DetectSeparator(std::string_view line) const {
    const auto commas = std::ranges::count(line, ',');
    const auto semicolons = std::ranges::count(line, ';');
    if (commas > 0 && commas == semicolons) {
        throw ParseError("Failed to detect character separator in " + _name +
                         " due to same number of commas and semicolons on first line");
    }
    return semicolons > commas ? ';' : ',';
}

} // namespace Vantor
