// The passes of the library sheet parser. Each claims some columns by their headers, and then fills the members that
// those stand for in the item of every row.
#pragma once

#include <cstddef>
#include <vector>

#include "sdk/config/sheets/parse_options.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/core/collections/ordered_dictionary.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

struct SpreadsheetParsePrepareFeedback {
    std::vector<size_t> UsedColumnIndexes;
};

/// An object serves one sheet.
class SpreadsheetParserPass {
public:
    virtual ~SpreadsheetParserPass() = default;

    virtual SpreadsheetParsePrepareFeedback Prepare(const TypeInfo& itemType, const SheetRow& header,
                                                    const SpreadsheetParseOptions& options, bool debugPrints) = 0;
    virtual void ParseItem(ValueRef item, const SheetRow& row, const IGameConfigDataResolver* resolver) const = 0;
};

/// A column named after a member holds its value. An empty cell leaves the member as it was constructed.
class DirectMemberParserPass final : public SpreadsheetParserPass {
public:
    SpreadsheetParsePrepareFeedback Prepare(const TypeInfo& itemType, const SheetRow& header,
                                            const SpreadsheetParseOptions& options, bool debugPrints) override;
    void ParseItem(ValueRef item, const SheetRow& row, const IGameConfigDataResolver* resolver) const override;

private:
    OrderedDictionary<const MemberInfo*, size_t> _columnByMember;
};

/// Each column "[Name]" holds one element of the collection `Name`. Empty cells at the end shorten the collection;
/// those before a filled one become default elements, which keeps parallel collections in step.
class ValueCollectionParserPass final : public SpreadsheetParserPass {
public:
    SpreadsheetParsePrepareFeedback Prepare(const TypeInfo& itemType, const SheetRow& header,
                                            const SpreadsheetParseOptions& options, bool debugPrints) override;
    void ParseItem(ValueRef item, const SheetRow& row, const IGameConfigDataResolver* resolver) const override;

private:
    OrderedDictionary<const MemberInfo*, std::vector<size_t>> _columnsByMember;
};

/// The member of that name if a cell can be stored in it, else null.
const MemberInfo* FindWritableMember(const TypeInfo& type, std::string_view name);

} // namespace Vantor
