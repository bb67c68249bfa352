// A sheet: a named table of text cells whose first row is the header. Rows may differ in length.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

using SheetCells = std::vector<std::string>;

/// A cell beyond the end of its row reads as the empty text.
inline std::string_view CellOrEmpty(std::span<const std::string> row, size_t column) {
    return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

class SpreadsheetContent {
public:
    /// A non-empty cell in this column makes its row part of the variant "experiment/variant".
    static constexpr std::string_view VariantColumnName = "/Variant";
    /// Alternative keys of the row's item.
    static constexpr std::string_view AliasesColumnName = "/Aliases";

    SpreadsheetContent() = default;
    explicit SpreadsheetContent(std::string name, std::vector<SheetCells> cells = {});

    const std::string& Name() const { return _name; }
    const std::vector<SheetCells>& Cells() const { return _cells; }
    /// Empty for a sheet without rows.
    std::span<const std::string> Header() const;
    std::optional<size_t> FindColumn(std::string_view header) const;
    std::string_view GetCellOrDefault(size_t row, size_t column, std::string_view defaultValue = {}) const;

    /// The number, from 1, under which the author sees the row. It survives filtering, for the sake of messages.
    size_t SourceRowNumber(size_t row) const { return _sourceRowNumbers.at(row); }
    void AddRow(SheetCells cells, size_t sourceRowNumber);

    SpreadsheetContent FilterRows(const std::function<bool(const SheetCells& cells, size_t row)>& keep) const;
    SpreadsheetContent FilterColumns(const std::function<bool(std::string_view header, size_t column)>& keep) const;

    /// The sheet as comma-separated lines.
    std::string ToString() const;
    static std::string EscapeValue(std::string_view cell);

private:
    std::string _name;
    std::vector<SheetCells> _cells;
    std::vector<size_t> _sourceRowNumbers;
};

} // namespace Vantor
