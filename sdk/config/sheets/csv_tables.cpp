/*
 * Turns CSV rows straight into typed objects: a list of structs, one struct, a dictionary or a
 * list of lists. Each reader first takes the whole sheet from its stream, then walks the rows and
 * writes their cells into the target through ValueRef, so no target type is named here. Cells
 * reach ParseCell by way of ParseCellAt, which runs it inside the Blame of the cell's place. When
 * a row fails, the rows before it have already been stored in the target.
 */
#include "sdk/config/sheets/csv_tables.h"

#include <optional>

#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/parser_passes.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor::CsvReader {
namespace {

using Handling = CsvParseOptions::Handling;

void ParseCellAt(const SheetRow& row, size_t column, ValueRef target, Resolver resolver) {
    row.Place(column).Blame([&] { ParseCell(target, row[column], resolver); });
}

// An empty cell returns before SetMember, so the member keeps what it had: its default, or what an
// earlier row gave the same item.
void ParseMemberAt(const SheetRow& row, size_t column, ValueRef object, const MemberInfo& member, Resolver resolver) {
    if (row[column].empty()) return;
    object.SetMember(member, [&](ValueRef value) { ParseCellAt(row, column, value, resolver); });
}

// Null for each column that is passed over.
std::vector<const MemberInfo*> MembersOfColumns(const SpreadsheetContent& sheet, const TypeInfo& itemType,
                                                const CsvParseOptions& options) {
    std::vector<const MemberInfo*> members;
    for (const std::string& name : sheet.Header()) {
        const bool isIgnored = name.empty() || HasIgnorePrefix(name, options.IgnoreMemberPrefix);
        // Every header cell adds an entry, null or not, so an index in this list is also the
        // column's index in a row.
        members.push_back(isIgnored ? nullptr : FindWritableMember(itemType, name));
        // The lookup also gives null for a member that cannot be written, so Handling::Error
        // refuses such a column like an unknown name.
        if (members.back() || isIgnored || options.UnknownMemberHandling == Handling::Ignore) continue;
        throw ParseError(
            Format("Reference to a non-existent member {0}.{1} in {2}", itemType, QuotedValue(name), sheet.Name()));
    }
    return members;
}

} // namespace

void ReadStructArray(CsvStream stream, const TypeInfo& itemType, FunctionRef<ValueRef()> addItem, Resolver resolver,
                     const CsvParseOptions& options) {
    // A blank line keeps its one empty cell and passes this filter, so below it counts as a
    // continuation that sets nothing.
    const SpreadsheetContent sheet = GameConfigHelper::FilterEmptyRows(stream.ReadSheet());
    const std::vector<const MemberInfo*> members = MembersOfColumns(sheet, itemType, options);

    std::optional<ValueRef> item;
    for (size_t index = 1; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        // With Handling::Ignore the surplus cells are never read, since the column loop below
        // stops at the header's width.
        if (row.Cells().size() > members.size() && options.ExtraCellHandling == Handling::Error) {
            throw ParseError(Format("Failed to parse {0}: too many columns on row {1} (has {2}, expecting at most {3})",
                                    sheet.Name(), index, row.Cells().size(), members.size()));
        }
        // The first cell decides this even if its column is ignored. With the rows "A,1" and ",2",
        // addItem runs once and both rows fill item A. The old reference is replaced in the same
        // step, because growing a vector may move its earlier items.
        if (!row[0].empty()) item = addItem();
        if (!item)
            throw ParseError(Format("Failed to parse {0}: row {1} has no item to continue", sheet.Name(), index));

        for (size_t column = 0; column < members.size(); ++column) {
            if (members[column]) ParseMemberAt(row, column, *item, *members[column], resolver);
        }
    }
}

// Row 0 is already data here. Blank lines are not filtered out, so they fail the two-cell check.
// Cells after the second are ignored, and the name is checked even when the value is empty.
void ReadStruct(CsvStream stream, ValueRef structure, Resolver resolver) {
    const SpreadsheetContent sheet = stream.ReadSheet();
    for (size_t index = 0; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        if (row.Cells().size() < 2) {
            throw ParseError(Format("Failed to parse {0} row {1}: expecting at least 2 cells on row, got {2}",
                                    sheet.Name(), sheet.SourceRowNumber(index), row.Cells().size()));
        }
        const MemberInfo* member = FindWritableMember(structure.Type(), row[0]);
        if (!member) {
            throw ParseError(Format("Failed to parse {0} row {1}: no such member {2}.{3}", sheet.Name(),
                                    sheet.SourceRowNumber(index), structure.Type(), QuotedValue(row[0])));
        }
        ParseMemberAt(row, 1, structure, *member, resolver);
    }
}

// Empty keys and values still go to ParseCell, unlike empty cells in the other readers, since an
// entry needs both parts.
void ReadOrderedDictionary(CsvStream stream, ValueRef dictionary, Resolver resolver) {
    const SpreadsheetContent sheet = stream.ReadSheet();
    for (size_t index = 0; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        if (row.Cells().size() != 2) {
            throw ParseError(Format("Error parsing {0}: Expecting exactly two values on row in: {1}", sheet.Name(),
                                    QuotedValue(Join("; ", row.Cells()))));
        }
        // The row's Blame covers AddEntry itself, whose failure need not belong to either cell.
        row.Place().Blame([&] {
            dictionary.AddEntry([&](ValueRef key) { ParseCellAt(row, 0, key, resolver); },
                                [&](ValueRef value) { ParseCellAt(row, 1, value, resolver); });
        });
    }
}

void ReadJaggedArray(CsvStream stream, ValueRef rows, Resolver resolver) {
    const SpreadsheetContent sheet = stream.ReadSheet();
    for (size_t index = 0; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        // The inner list is added before its cells are looked at, so a row of empty cells still
        // gives an empty list.
        rows.AddElement([&](ValueRef values) {
            for (size_t column = 0; column < row.Cells().size(); ++column) {
                // Skipped cells leave no gap: "1,,3" becomes {1, 3}, so an element's index can
                // differ from its column.
                if (row[column].empty()) continue;
                values.AddElement([&](ValueRef value) { ParseCellAt(row, column, value, resolver); });
            }
        });
    }
}

} // namespace Vantor::CsvReader
