#include "sdk/config/sheets/csv_stream.h"

#include <algorithm>

#include "sdk/config/parse_error.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/bytes.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/unicode.h"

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

// Where a cell starts on its line, and where it ends.
struct RawCell {
    size_t Start;
    size_t End;
};

std::vector<RawCell> SplitLine(std::string_view line, char separator, bool& endsInQuotes) {
    std::vector<RawCell> cells;
    size_t cellStart = 0;
    bool inQuotes = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // A doubled quote leaves the quotes and enters them again, so it needs no case of its own.
        if (line[at] == '"') inQuotes = !inQuotes;
        if (line[at] != separator || inQuotes) continue;
        cells.push_back({cellStart, at});
        cellStart = at + 1;
    }
    cells.push_back({cellStart, line.size()});
    endsInQuotes = inQuotes;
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
    ++_lineNumber;
    if (line.starts_with("//")) return SheetCells();
    if (!_separator) _separator = DetectSeparator(line);

    bool endsInQuotes = false;
    const std::vector<RawCell> raw = SplitLine(line, *_separator, endsInQuotes);
    SheetCells cells;
    cells.reserve(raw.size());
    for (size_t column = 0; column < raw.size(); ++column) {
        const std::string_view text = line.substr(raw[column].Start, raw[column].End - raw[column].Start);
        const SheetPlace place{_name, _lineNumber, column};
        if (text.size() > MaxCellBytes) {
            place.Throw(Format("A cell holds at most {0} bytes, and this one has {1}", MaxCellBytes, text.size()));
        }
        if (!IsValidUtf8(text)) place.Throw("The cell is not valid UTF-8 text");
        if (endsInQuotes && column + 1 == raw.size()) {
            place.Throw("The cell opens a quote that does not close on its line; a cell cannot span lines");
        }
        cells.push_back(Unquote(text));
    }
    return cells;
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
