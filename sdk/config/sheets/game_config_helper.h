// Takes sheets from and to CSV, and prepares them for the parsers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/sheets/spreadsheet_content.h"

namespace Vantor {

class ConfigArchiveEntry;

namespace GameConfigHelper {

SpreadsheetContent ParseCsvToSpreadsheet(std::string name, std::span<const uint8_t> bytes);
SpreadsheetContent ParseCsvToSpreadsheet(std::string name, std::string_view text);
std::vector<uint8_t> EncodeRawSheet(const SpreadsheetContent& sheet);
ConfigArchiveEntry EncodeAsCSV(const SpreadsheetContent& sheet);

/// Refuses a sheet in which a formula has failed.
void ValidateNoGoogleSheetErrors(const SpreadsheetContent& sheet);
/// Drops rows without cells. A blank CSV line is not one of them: it has one empty cell.
SpreadsheetContent FilterEmptyRows(const SpreadsheetContent& sheet);
SpreadsheetContent FilterCommentRows(const SpreadsheetContent& sheet);
/// The three steps above, which every sheet of a build goes through.
SpreadsheetContent Preprocess(const SpreadsheetContent& sheet);

/// Keeps the rows that are marked in the column "$" + name, and drops all such columns.
SpreadsheetContent FilterSelectedEnvironment(std::string_view environmentName, const SpreadsheetContent& sheet);
/// Fills the empty cells of each variant row from the baseline row above it.
SpreadsheetContent ExpandVariants(const SpreadsheetContent& sheet);
/// Gives one sheet of (key, translation) rows for each language column.
std::vector<SpreadsheetContent> SplitLanguageSheets(const SpreadsheetContent& sheet, bool allowMissingTranslations,
                                                    std::string_view keyColumnName);

} // namespace GameConfigHelper
} // namespace Vantor
