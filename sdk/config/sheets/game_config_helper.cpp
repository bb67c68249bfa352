/*
 * Converts sheets between CSV and SpreadsheetContent, and reshapes them before they are parsed.
 * The reshaping steps take a const sheet and return new ones, so they can be chained as Preprocess
 * does. Steps that look up a column by name need the header to be the first row. Variant expansion
 * and language splitting pass on each row's SourceRowNumber, so that a later error can still point
 * to the row in the source.
 */
#include "sdk/config/sheets/game_config_helper.h"

#include <algorithm>

#include "sdk/config/archive/config_archive.h"
#include "sdk/config/parse_error.h"
#include "sdk/config/sheets/csv_stream.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor::GameConfigHelper {
namespace {

// Compared with whole cells, so a longer text that merely contains one of these is accepted.
constexpr std::string_view FormulaErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};

// Gives a copy of the variant row whose empty cells come from the baseline. Baseline {"", "Sword",
// "10", "5"} and variant {"B", "", "12"} give {"B", "Sword", "12", "5"}. A variant therefore
// cannot blank out a value that its baseline has.
SheetCells ExpandVariantRow(const SheetCells& variantRow, std::string_view variantId, const SheetCells* baseRow,
                            std::optional<size_t> aliasColumn) {
    if (!baseRow) {
        throw InvalidOperationException(Format(
            "Variant row {0} encountered before any non-variant row, which is not supported.", QuotedValue(variantId)));
    }
    if (aliasColumn && !CellOrEmpty(variantRow, *aliasColumn).empty()) {
        throw InvalidOperationException(
            Format("Variant row {0} has alias entry, which is not supported.", QuotedValue(variantId)));
    }

    SheetCells expanded = variantRow;
    // The longer of the two widths keeps the variant's extra cells and makes every baseline column
    // a valid index in the loop.
    expanded.resize(std::max(variantRow.size(), baseRow->size()));
    for (size_t column = 0; column < baseRow->size(); ++column) {
        // The alias cell stays empty, so the baseline's aliases are not repeated on its variants.
        // Without an alias column the comparison holds for every column.
        if (expanded[column].empty() && column != aliasColumn) expanded[column] = (*baseRow)[column];
    }
    return expanded;
}

// A gap is an error only in a row that has some other translation. In strict mode {"Title",
// "Hello", ""} throws for column 2, while {"Title", "", ""} gives "#missing#Title" for both
// languages.
std::string TranslationOf(const SheetCells& row, size_t column, std::string_view language, bool allowMissing) {
    const std::string_view translation = CellOrEmpty(row, column);
    if (!translation.empty()) return std::string(translation);

    const std::string_view key = CellOrEmpty(row, 0);
    // The check for an empty row must come first, as begin() + 1 would be out of range there. A
    // row with only a key counts as untranslated.
    const bool untranslated = row.empty() || std::all_of(row.begin() + 1, row.end(), std::mem_fn(&std::string::empty));
    if (!allowMissing && !untranslated) {
        throw ParseError(
            Format("Missing translation for '{0}' in language '{1}'", QuotedValue(key), QuotedValue(language)));
    }
    return Format("#missing#{0}", key);
}

} // namespace

SpreadsheetContent ParseCsvToSpreadsheet(std::string name, std::span<const uint8_t> bytes) {
    return CsvStream(std::move(name), bytes).ReadSheet();
}

SpreadsheetContent ParseCsvToSpreadsheet(std::string name, std::string_view text) {
    return CsvStream(std::move(name), text).ReadSheet();
}

std::vector<uint8_t> EncodeRawSheet(const SpreadsheetContent& sheet) {
    const std::string text = sheet.ToString();
    return {text.begin(), text.end()};
}

ConfigArchiveEntry EncodeAsCSV(const SpreadsheetContent& sheet) {
    return ConfigArchiveEntry::FromBlob(sheet.Name() + ".csv", EncodeRawSheet(sheet));
}

// Stops at the first match, going row by row. The reported row and column are indexes from zero,
// with the header as row 0.
void ValidateNoGoogleSheetErrors(const SpreadsheetContent& sheet) {
    for (size_t row = 0; row < sheet.Cells().size(); ++row) {
        const SheetCells& cells = sheet.Cells()[row];
        const auto error = std::ranges::find_first_of(cells, FormulaErrors);
        if (error == cells.end()) continue;
        throw InvalidOperationException(Format("Sheet {0} has an error value '{1}' in row {2}, column {3}",
                                               sheet.Name(), *error, row, error - cells.begin()));
    }
}

SpreadsheetContent FilterEmptyRows(const SpreadsheetContent& sheet) {
    return sheet.FilterRows([](const SheetCells& cells, size_t) { return !cells.empty(); });
}

// Only the first cell is examined, so "//" in a later cell does not drop the row.
SpreadsheetContent FilterCommentRows(const SpreadsheetContent& sheet) {
    return sheet.FilterRows([](const SheetCells& cells, size_t) { return !CellOrEmpty(cells, 0).starts_with("//"); });
}

// Validation runs on the full sheet, so an error value fails the build step even inside a row that
// is commented out.
SpreadsheetContent Preprocess(const SpreadsheetContent& sheet) {
    ValidateNoGoogleSheetErrors(sheet);
    return FilterCommentRows(FilterEmptyRows(sheet));
}

// Any non-empty cell marks a row, whatever its text. The header cell holds the column's own name,
// so the header meets the same test.
SpreadsheetContent FilterSelectedEnvironment(std::string_view environmentName, const SpreadsheetContent& sheet) {
    const std::optional<size_t> column = sheet.FindColumn(Format("${0}", environmentName));
    if (!column) {
        throw InvalidOperationException(
            Format("No environment column named '${0}' found in sheet {1}", environmentName, sheet.Name()));
    }
    // Rows are filtered before columns because the index was found in the unfiltered layout, and
    // dropping the "$" columns would shift it.
    return sheet.FilterRows([&](const SheetCells& cells, size_t) { return !CellOrEmpty(cells, *column).empty(); })
        .FilterColumns([](std::string_view header, size_t) { return !header.starts_with('$'); });
}

// Baseline rows are copied as they are. A variant never becomes the baseline, so several variants
// in a row all expand from the same one.
SpreadsheetContent ExpandVariants(const SpreadsheetContent& sheet) {
    const std::optional<size_t> variantColumn = sheet.FindColumn(SpreadsheetContent::VariantColumnName);
    if (!variantColumn) return sheet;
    const std::optional<size_t> aliasColumn = sheet.FindColumn(SpreadsheetContent::AliasesColumnName);

    SpreadsheetContent result(sheet.Name());
    result.AddRow(sheet.Cells().front(), sheet.SourceRowNumber(0));
    // Points into the input sheet, which stays unchanged during the loop, and not into the growing
    // result.
    const SheetCells* baseRow = nullptr;
    for (size_t row = 1; row < sheet.Cells().size(); ++row) {
        const SheetCells& cells = sheet.Cells()[row];
        const std::string_view variantId = CellOrEmpty(cells, *variantColumn);
        // Must come before the expansion below, and is null until the first row with an empty
        // variant cell. Such a row becomes the baseline even if it is otherwise blank.
        if (variantId.empty()) baseRow = &cells;

        const auto expand = [&] { return ExpandVariantRow(cells, variantId, baseRow, aliasColumn); };
        result.AddRow(variantId.empty() ? cells : SheetRow(sheet, row).Place().Blame(expand),
                      sheet.SourceRowNumber(row));
    }
    return result;
}

// With header {"Key", "en", "fi"}, the row {"Title", "Hello", "Hei"} puts {"Title", "Hello"} in
// sheet "en" and {"Title", "Hei"} in sheet "fi". The resulting sheets have no header row, and all
// hold the same keys in the same order.
std::vector<SpreadsheetContent> SplitLanguageSheets(const SpreadsheetContent& sheet, bool allowMissingTranslations,
                                                    std::string_view keyColumnName) {
    const std::span<const std::string> header = sheet.Header();
    if (CellOrEmpty(header, 0) != keyColumnName) {
        throw InvalidOperationException(Format("Expected first column name to be '${0}', but it's '{1}'", keyColumnName,
                                               QuotedValue(CellOrEmpty(header, 0))));
    }

    std::vector<SpreadsheetContent> languages;
    for (size_t column = 1; column < header.size(); ++column) {
        // The reference is valid only until the next emplace_back, so each language is completed
        // before the next one is added.
        SpreadsheetContent& language = languages.emplace_back(header[column]);
        for (size_t row = 1; row < sheet.Cells().size(); ++row) {
            const SheetCells& cells = sheet.Cells()[row];
            std::string translation = SheetRow(sheet, row).Place(column).Blame([&] {
                return TranslationOf(cells, column, header[column], allowMissingTranslations);
            });
            language.AddRow({std::string(CellOrEmpty(cells, 0)), std::move(translation)}, sheet.SourceRowNumber(row));
        }
    }
    return languages;
}

} // namespace Vantor::GameConfigHelper
