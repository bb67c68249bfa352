/*
 * Implements the two general passes that fill an item's members from a sheet row. Prepare reads
 * the header once and stores which columns belong to which member; ParseItem then uses that map
 * for every row and never looks at the header again. Prepare must therefore run first, and since
 * nothing clears the maps, a second sheet needs a new object. Columns that match no writable
 * member are left out of the feedback, free for another pass to claim.
 */
#include "sdk/config/sheets/parser_passes.h"

#include <span>

#include "sdk/config/cells/csv_reader.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"

namespace Vantor {
namespace {

// Dictionaries are tested first so that they get their own message instead of the general one.
void RequireCollection(const MemberInfo& member, std::string_view columnName) {
    const TypeInfo& type = member.Type->Unwrapped();
    if (type.IsDictionary()) throw NotSupportedException("Dictionary types not yet supported");
    if (type.IsSequence()) return;
    throw InvalidOperationException(
        Format("Value collection column {0} backing member {1} is not a collection type!", columnName, member.Name));
}

// Trailing empty cells are cut before anything is added: "5", "", "7", "" gives three elements, 5,
// a default and 7. If all cells are empty, nothing is added.
void FillCollection(ValueRef collection, std::span<const size_t> columns, const SheetRow& row,
                    const IGameConfigDataResolver* resolver) {
    while (!columns.empty() && row[columns.back()].empty()) columns = columns.first(columns.size() - 1);

    for (const size_t column : columns) {
        collection.AddElement([&](ValueRef element) {
            // Returns from inside the callback, so the element still exists with its default
            // value. Skipping AddElement instead would shift the later elements.
            if (row[column].empty()) return;
            row.Place(column).Blame([&] { CsvReader::ParseCell(element, row[column], resolver); });
        });
    }
}

} // namespace

const MemberInfo* FindWritableMember(const TypeInfo& type, std::string_view name) {
    const MemberInfo* member = type.FindMember(name);
    return member && member->IsWritable() ? member : nullptr;
}

SpreadsheetParsePrepareFeedback DirectMemberParserPass::Prepare(const TypeInfo& itemType, const SheetRow& header,
                                                                const SpreadsheetParseOptions&, bool) {
    for (size_t column = 0; column < header.Cells().size(); ++column) {
        const MemberInfo* member = FindWritableMember(itemType, header[column]);
        // The null test comes first and keeps unmatched columns out of the map. AddIfAbsent fails
        // when an earlier column already claimed the member, which leads to the error below.
        if (!member || _columnByMember.AddIfAbsent(member, column)) continue;
        header.Place(column).Blame([&] {
            throw InvalidOperationException(Format("Multiple columns for member {0}", QuotedValue(header[column])));
        });
    }
    return {_columnByMember.Values().ToVector()};
}

void DirectMemberParserPass::ParseItem(ValueRef item, const SheetRow& row,
                                       const IGameConfigDataResolver* resolver) const {
    for (const auto& [member, column] : _columnByMember) {
        const std::string_view cell = row[column];
        if (cell.empty()) continue;
        row.Place(column).Blame(
            [&] { item.SetMember(*member, [&](ValueRef value) { CsvReader::ParseCell(value, cell, resolver); }); });
    }
}

SpreadsheetParsePrepareFeedback ValueCollectionParserPass::Prepare(const TypeInfo& itemType, const SheetRow& header,
                                                                   const SpreadsheetParseOptions&, bool) {
    SpreadsheetParsePrepareFeedback feedback;
    for (size_t column = 0; column < header.Cells().size(); ++column) {
        const std::string_view name = header[column];
        // Both tests together mean at least two characters, so size() - 2 below cannot wrap
        // around.
        if (!name.starts_with('[') || !name.ends_with(']')) continue;
        const MemberInfo* member = FindWritableMember(itemType, name.substr(1, name.size() - 2));
        if (!member) continue;

        // The type is checked while the header is read, so a wrong one fails before any row is
        // parsed.
        header.Place(column).Blame([&] { RequireCollection(*member, name); });
        // Repeated headers are expected here: each adds a column, and their order from left to
        // right becomes the element order.
        _columnsByMember.GetOrAdd(member).push_back(column);
        feedback.UsedColumnIndexes.push_back(column);
    }
    return feedback;
}

void ValueCollectionParserPass::ParseItem(ValueRef item, const SheetRow& row,
                                          const IGameConfigDataResolver* resolver) const {
    for (const auto& [member, columns] : _columnsByMember) {
        // SetMember runs for every row, even if all the cells are empty, unlike in the direct
        // pass.
        item.SetMember(*member, [&](ValueRef value) { FillCollection(value.Emplace(), columns, row, resolver); });
    }
}

} // namespace Vantor
