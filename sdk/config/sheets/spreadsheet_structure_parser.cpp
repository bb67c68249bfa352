/*
 * Reads a sheet in which each row sets one member of a structure. The first row is tested for a
 * variant header, and the answer shifts every later column index by one and decides whether row 0
 * is data. For each row the member is found first, because its type determines how the value cell
 * is parsed. Failures pass through Blame or Throw, so they name the row or cell they came from.
 */
#include "sdk/config/sheets/spreadsheet_structure_parser.h"

#include <algorithm>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/config/sheets/parser_passes.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor {
namespace {

bool HasVariantHeader(const SpreadsheetContent& sheet) {
    const std::optional<size_t> column = sheet.FindColumn(SpreadsheetContent::VariantColumnName);
    if (!column) return false;

    SheetRow(sheet, 0).Place().Blame([&] {
        if (column != 0) {
            throw ParseError("In key-value config structures, '/Variant' (if present) must be in the first column");
        }
        // Dropping the first cell is valid here, since '/Variant' was just found at index 0 and
        // the header thus has at least one cell.
        if (!std::ranges::all_of(sheet.Header().subspan(1), &std::string::empty)) {
            throw ParseError(
                "In key-value config structures, '/Variant' (if present) must be the only nonempty cell in the first "
                "row "
                "(i.e. the header)");
        }
    });
    return true;
}

void RequireNameAndValue(std::string_view sheetName, const SheetCells& cells, bool hasVariants) {
    // The larger demand is tested first so that its message can mention the variant cell. A row of
    // 2 cells passes without variants and fails with them.
    if (hasVariants && cells.size() < 3) {
        throw ParseError(Format(
            "Failed to parse {0}: expecting at least 3 cells on row (2 for name and value, plus one for {1}), got {2}",
            sheetName, SpreadsheetContent::VariantColumnName, cells.size()));
    }
    if (cells.size() < 2) {
        throw ParseError(
            Format("Failed to parse {0}: expecting at least 2 cells on row, got {1}", sheetName, cells.size()));
    }
}

const MemberInfo& FindMember(std::string_view sheetName, const TypeInfo& type, std::string_view name,
                             const SheetCells& cells) {
    if (const MemberInfo* member = FindWritableMember(type, name)) return *member;

    const std::string problem =
        name.empty() ? "empty member name specified" : Format("no such data member {0}.{1}", type, QuotedValue(name));
    throw ParseError(
        Format("Failed to parse {0}: {1}. Row: [ '{2}' ]", sheetName, problem, QuotedValue(Join("', '", cells))));
}

} // namespace

ConfigStructureMember ConfigStructureMember::Of(const TypeInfo& structureType, std::string_view name,
                                                BoxedValue value) {
    const Vantor::MemberInfo* member = FindWritableMember(structureType, name);
    if (!member) throw ArgumentException(Format("{0} has no member {1}", structureType, name), "name");
    // The types must be identical, with no conversion: an int is refused for a float member.
    if (*member->Type != value.Type()) {
        throw InvalidCastException(Format("{0}.{1} cannot hold a {2}", structureType, name, value.Type()));
    }
    return {member, std::move(value)};
}

std::vector<VariantConfigStructureMember> SpreadsheetKeyValueStructureParser::ParseSheetWithExpandedVariants(
    const SpreadsheetContent& sheet, const TypeInfo& structureType, const SheetResolvers& resolvers) {
    const bool hasVariants = HasVariantHeader(sheet);
    // Name and value stand at indexes 0 and 1 without variants, and at 1 and 2 with them.
    const size_t nameColumn = hasVariants ? 1 : 0;
    const size_t valueColumn = nameColumn + 1;

    std::vector<VariantConfigStructureMember> members;
    for (size_t index = hasVariants ? 1 : 0; index < sheet.Cells().size(); ++index) {
        const SheetRow row(sheet, index);
        // The lambda states its reference return type on purpose. Without it the lambda would
        // return a copy, and the address stored in the result below would dangle once this
        // iteration ends.
        const MemberInfo& member = row.Place().Blame([&]() -> const MemberInfo& {
            RequireNameAndValue(sheet.Name(), row.Cells(), hasVariants);
            return FindMember(sheet.Name(), structureType, row[nameColumn], row.Cells());
        });

        // The scan starts at index 2, or at 3 with variants; empty cells there are accepted.
        for (size_t column = valueColumn + 1; column < row.Cells().size(); ++column) {
            if (!row[column].empty()) row.Place(column).Throw("The cell stands right of the member's value");
        }

        Nullable<std::string> variantId;
        if (hasVariants && !row[0].empty()) variantId = std::string(row[0]);
        BoxedValue value(*member.Type);
        // The member is already known, so a failure from here on concerns the value, and the blame
        // narrows from the row to its cell.
        row.Place(valueColumn).Blame([&] {
            CsvReader::ParseCell(value.Ref(), row[valueColumn], resolvers.For(variantId));
        });
        members.push_back({{&member, std::move(value)}, variantId, row.Place()});
    }
    return members;
}

} // namespace Vantor
