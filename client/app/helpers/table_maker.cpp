/*
 * Keeps the table as rows of cells: row 0 holds the headers, and _currentRow says where content
 * lands. A row comes into being when it is first written to, so a skipped row prints as an empty
 * line if a later one is filled. Lookups by header search row 0, which has to be filled before
 * them.
 */
#include "client/app/helpers/table_maker.h"

#include "sdk/core/logging/engine_log.h"

namespace Client {

void TableMaker::SetHeaderRow(const std::vector<std::string>& headers) {
    std::ranges::copy(headers, std::back_inserter(RowAt(0)));
    NextRow();
}

void TableMaker::AddContent(std::string text) {
    RowAt(_currentRow).push_back(std::move(text));
}

void TableMaker::AddContent(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) AddContent(text);
}

void TableMaker::AddEmptyColumns(int count) {
    for (int column = 0; column < count; ++column) AddContent(std::string());
}

void TableMaker::AddContentUnderHeader(std::string_view header, std::string content) {
    const auto column = ColumnOf(header);
    if (!column) return;

    Row& row = RowAt(_currentRow);
    // Widens the row to the header's width but never cuts it. With 4 headers, a row of 1 cell
    // grows to 4, so a following AddContent lands in the fifth cell, past the headers.
    row.resize(std::max(row.size(), _table.front().size()));
    row[*column] = std::move(content);
}

void TableMaker::AppendContentUnderHeader(std::string_view header, const std::string& content) {
    const auto column = ColumnOf(header);
    if (!column || _currentRow >= _table.size() || *column >= _table[_currentRow].size()) return;

    std::string& cell = _table[_currentRow][*column];
    cell += cell.empty() ? content : _divider + content;
}

std::string TableMaker::ToString() const {
    std::string text;
    for (const Row& row : _table) {
        for (const std::string& cell : row) text += cell + _divider;
        text += '\n';
    }
    return text;
}

TableMaker::Row& TableMaker::RowAt(std::size_t number) {
    if (number >= _table.size()) _table.resize(number + 1);
    return _table[number];
}

std::optional<std::size_t> TableMaker::ColumnOf(std::string_view header) const {
    if (!_table.empty()) {
        const Row& headers = _table.front();
        // If two headers are equal, the first one's column is used.
        if (const auto found = std::ranges::find(headers, header); found != headers.end())
            return found - headers.begin();
    }
    Vantor::EngineLog::Write(Vantor::EngineLogType::Error,
                             "Header " + std::string(header) + " does not exist in the table.");
    return std::nullopt;
}

} // namespace Client
