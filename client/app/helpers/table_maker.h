// Builds a table as text, row by row, with a divider after every cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client {

class TableMaker {
public:
    explicit TableMaker(std::string divider) : _divider(std::move(divider)) {}

    /// Appends to the first row, and moves on by one row.
    void SetHeaderRow(const std::vector<std::string>& headers);
    void NextRow() { ++_currentRow; }

    void AddContent(std::string text);
    void AddContent(const std::vector<std::string>& texts);
    void AddEmptyColumns(int count);

    /// Sets the current row's cell in the header's column. An unknown header is logged as an error.
    void AddContentUnderHeader(std::string_view header, std::string content);
    /// Adds to what the cell holds, with the divider between. Does nothing if the row does not reach that column.
    void AppendContentUnderHeader(std::string_view header, const std::string& content);

    std::string ToString() const;

private:
    using Row = std::vector<std::string>;

    Row& RowAt(std::size_t number);
    std::optional<std::size_t> ColumnOf(std::string_view header) const;

    std::vector<Row> _table;
    std::size_t _currentRow = 0;
    std::string _divider;
};

} // namespace Client
