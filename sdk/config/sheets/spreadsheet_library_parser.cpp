/*
 * Reads a sheet row by row into boxed items, after a round of checks on its columns. Each pass is
 * first given the header through Prepare and reports the columns it uses; together with the
 * variant and alias columns these decide whether CheckColumn accepts the header. Only then are
 * rows read: a row is checked for stray and missing cells, gets a fresh item, and goes through the
 * passes in order, which are all handed that same item. The first failure throws, so a caller gets
 * the whole list or nothing.
 */
#include "sdk/config/sheets/spreadsheet_library_parser.h"

#include <algorithm>
#include <set>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/parser_passes.h"
#include "sdk/config/sheets/schedule_parser_pass.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor::SpreadsheetLibraryParser {
namespace {

std::string IgnoringHint(std::string_view columnName, std::string_view prefix) {
    if (prefix.empty()) {
        return "Hint: To explicitly ignore columns, override the SpreadsheetParseOptions property in your "
               "GameConfigBuild "
               "class and specify IgnoreColumnNamePrefix.";
    }
    return Format(
        "Hint: You can explicitly ignore a column by prefixing its name with the configured "
        "IgnoreColumnNamePrefix, like so: {0}{1}",
        prefix, columnName);
}

void CheckColumn(const SpreadsheetContent& sheet, size_t column, bool isUsed, const TypeInfo& itemType,
                 const SpreadsheetParseOptions& options) {
    const std::string& name = sheet.Header()[column];
    const std::string& prefix = options.IgnoreColumnNamePrefix;
    const bool isIgnored = HasIgnorePrefix(name, prefix);
    // This conflict is refused whatever UnusedColumnHandling says, because that option is
    // consulted only further down.
    if (isUsed && isIgnored) {
        throw SheetError(
            Format("Sheet {0}: column '{1}' (index {2}) in sheet is being used, but is supposed to be "
                   "ignored due to prefix '{3}'",
                   sheet.Name(), QuotedValue(name), column, prefix));
    }
    if (isUsed || isIgnored || options.UnusedColumnHandling == UnusedSheetColumnHandling::Ignore) return;

    if (!name.empty()) {
        throw SheetError(
            Format("Sheet {0}: column '{1}' (index {2}) in sheet is not empty, yet is not being used by any "
                   "parser pass. This may be happening because the column does not match to any member in "
                   "{3}. {4}",
                   sheet.Name(), QuotedValue(name), column, itemType, IgnoringHint(QuotedValue(name), prefix)));
    }
    // The header row is part of this scan, and a row too short to reach the column counts as empty
    // there. Blank trailing columns therefore pass, while one filled cell under an empty header
    // ends the parse.
    if (std::ranges::all_of(sheet.Cells(), [&](const SheetCells& row) { return CellOrEmpty(row, column).empty(); }))
        return;
    throw SheetError(Format(
        "Sheet {0}: unnamed column at index {1} in sheet is not empty, yet is not being used by any parser pass.",
        sheet.Name(), column));
}

constexpr std::string_view KeyMemberName = "ConfigKey";

// A required member without its column, or a row without its value, would quietly keep the member's default.
struct RequiredMembers {
    // The columns of members whose every row needs a value.
    std::vector<std::pair<const MemberInfo*, size_t>> Cells;

    // Checked before any row is read, so that a sheet without its key is not blamed on the sheets that refer to it.
    RequiredMembers(const SpreadsheetContent& sheet, const TypeInfo& itemType) {
        for (const MemberInfo& member : itemType.Members) {
            const RequiredColumn* required = member.FindAttribute<RequiredColumn>();
            // The key member is required even without the attribute; other members only when they
            // carry it.
            if (member.Name != KeyMemberName && !required) continue;
            if (const std::optional<size_t> column = sheet.FindColumn(member.Name)) {
                // A key without the attribute has a null `required` and lands here too, so its
                // cells must be filled. Only AllowsEmptyCells lifts the check on the rows while
                // still demanding the column.
                if (!required || !required->AllowsEmptyCells) Cells.emplace_back(&member, *column);
                continue;
            }
            // A header such as [ConfigKey] also meets the demand for a column. Nothing is added to
            // Cells for it, so Check does not look at its values.
            if (sheet.FindColumn(Format("[{0}]", member.Name))) continue;
            SheetRow(sheet, 0).Place().Throw(
                Format("Sheet {0} has no column {1}, which every row needs", sheet.Name(), member.Name));
        }
    }

    void Check(const SheetRow& row) const {
        // A row that ends before the column reads as empty here, so a short row fails in the same
        // way as a blank cell.
        for (const auto& [member, column] : Cells) {
            if (row[column].empty()) row.Place(column).Throw(Format("Every row needs a value of {0}", member->Name));
        }
    }
};

// A cell right of the last named column belongs to no member, and most likely slipped out of its place.
void RefuseCellsBeyondHeader(const SheetRow& row, size_t headerWidth) {
    // With a header of 3 cells, a row of 5 may hold only empty text at indexes 3 and 4. A row
    // shorter than the header never enters the loop.
    for (size_t column = headerWidth; column < row.Cells().size(); ++column) {
        if (!row[column].empty()) row.Place(column).Throw("The cell stands right of the last column of the header");
    }
}

} // namespace

std::vector<ParsedRow> ParseSheetWithExpandedVariants(const SpreadsheetContent& sheet, const TypeInfo& keyType,
                                                      const TypeInfo& itemType, const SpreadsheetParseOptions& options,
                                                      const SheetResolvers& resolvers,
                                                      std::span<SpreadsheetParserPass* const> passes,
                                                      bool debugPrints) {
    // This has to come first: Prepare and RequiredMembers are both given row 0, which a sheet
    // without rows does not have.
    if (sheet.Cells().empty()) throw SheetError(Format("Sheet {0} has no header row", sheet.Name()));

    const std::optional<size_t> variantColumn = sheet.FindColumn(SpreadsheetContent::VariantColumnName);
    const std::optional<size_t> aliasColumn = sheet.FindColumn(SpreadsheetContent::AliasesColumnName);
    // An absent column goes in as an empty optional. That does no harm, since the lookups below
    // use real indexes, which never equal it.
    std::set<std::optional<size_t>> usedColumns = {variantColumn, aliasColumn};
    for (SpreadsheetParserPass* pass : passes) {
        // Every pass is prepared before any column is judged, as a column that one pass leaves
        // alone may be claimed by a later one.
        const SpreadsheetParsePrepareFeedback feedback = pass->Prepare(itemType, {sheet, 0}, options, debugPrints);
        usedColumns.insert(feedback.UsedColumnIndexes.begin(), feedback.UsedColumnIndexes.end());
    }
    for (size_t column = 0; column < sheet.Header().size(); ++column) {
        CheckColumn(sheet, column, usedColumns.contains(column), itemType, options);
    }
    const RequiredMembers required(sheet, itemType);

    std::vector<ParsedRow> items;
    // Row 0 is the header, so data starts at 1. A sheet with only a header gives an empty list,
    // provided its columns pass the checks.
    for (size_t index = 1; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        RefuseCellsBeyondHeader(row, sheet.Header().size());
        required.Check(row);
        // Origin takes its own copy of the row's cells, so it stays valid after the sheet is gone.
        ParsedRow item{.Item = BoxedValue(itemType), .Origin = row.Place()};
        // Without a variant column this reads as empty text, which leaves the id null and makes
        // the row a baseline row.
        if (!row[variantColumn].empty()) item.VariantIdMaybe = std::string(row[variantColumn]);

        // The variant id must be set before this, since it selects the resolver. The result may be
        // null, and is passed on to the passes as it is.
        const IGameConfigDataResolver* resolver = resolvers.For(item.VariantIdMaybe);
        for (const SpreadsheetParserPass* pass : passes) pass->ParseItem(item.Item.Ref(), row, resolver);
        if (!row[aliasColumn].empty()) {
            // Blame is given the alias column, so a bad key is reported with the cell and not just
            // the row. An empty alias cell leaves Aliases null.
            item.Aliases =
                row.Place(aliasColumn).Blame([&] { return CsvReader::ParseKeysCell(keyType, row[aliasColumn]); });
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ParsedRow> ParseSheet(const SpreadsheetContent& sheet, const TypeInfo& keyType, const TypeInfo& itemType,
                                  const SpreadsheetParseOptions& options, bool debugPrints) {
    DirectMemberParserPass members;
    ValueCollectionParserPass collections;
    VantScheduleParserPass schedule;
    SpreadsheetParserPass* const passes[] = {&members, &collections, &schedule};
    // The empty resolvers give a null resolver for every row. The expanded sheet is a temporary
    // that lives until the call returns, which is enough because the parsed rows keep copies of
    // their cells.
    return ParseSheetWithExpandedVariants(GameConfigHelper::ExpandVariants(GameConfigHelper::Preprocess(sheet)),
                                          keyType, itemType, options, {}, passes, debugPrints);
}

} // namespace Vantor::SpreadsheetLibraryParser
