// Turns each data row of a sheet into one object: a config item, or the source from which one is then made.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "sdk/config/sheets/parse_options.h"
#include "sdk/config/sheets/sheet_row.h"
#include "sdk/serialization/value_ref.h"

namespace Vantor {

class SpreadsheetParserPass;

template <class TKey, class TItem>
struct VariantConfigItem {
    TItem Item;
    /// "experiment/variant", or null for a baseline row.
    Nullable<std::string> VariantIdMaybe;
    Nullable<std::vector<TKey>> Aliases;
    /// Where the row stood, for messages.
    SheetPlace Origin;
};

/// The resolver with which the references of a row are resolved while it is parsed. By default there is none.
struct SheetResolvers {
    const IGameConfigDataResolver* Baseline = nullptr;
    std::function<const IGameConfigDataResolver*(const std::string& variantId)> OfVariant;

    const IGameConfigDataResolver* For(const Nullable<std::string>& variantId) const {
        if (!variantId) return Baseline;
        return OfVariant ? OfVariant(*variantId) : nullptr;
    }
};

namespace SpreadsheetLibraryParser {

using ParsedRow = VariantConfigItem<AnyConfigKey, BoxedValue>;

/// `keyType` is the type of the aliases. The passes run in the given order; a column that none claims is an error,
/// unless the options excuse it.
std::vector<ParsedRow> ParseSheetWithExpandedVariants(const SpreadsheetContent& sheet, const TypeInfo& keyType,
                                                      const TypeInfo& itemType, const SpreadsheetParseOptions& options,
                                                      const SheetResolvers& resolvers,
                                                      std::span<SpreadsheetParserPass* const> passes, bool debugPrints);

/// Preprocesses a sheet as it was fetched, and parses it with the three standard passes. References stay unresolved.
std::vector<ParsedRow> ParseSheet(const SpreadsheetContent& sheet, const TypeInfo& keyType, const TypeInfo& itemType,
                                  const SpreadsheetParseOptions& options, bool debugPrints = false);

template <class TKey, class TItem>
std::vector<VariantConfigItem<TKey, TItem>> Unbox(std::vector<ParsedRow> rows) {
    std::vector<VariantConfigItem<TKey, TItem>> items;
    items.reserve(rows.size());
    for (ParsedRow& row : rows) {
        Nullable<std::vector<TKey>> aliases;
        for (const AnyConfigKey& alias : row.Aliases.OrEmpty()) aliases.GetOrCreate().push_back(alias.As<TKey>());
        items.push_back({std::move(row.Item.Ref().As<TItem>()), row.VariantIdMaybe, std::move(aliases), row.Origin});
    }
    return items;
}

template <class TKey, class TItem>
std::vector<VariantConfigItem<TKey, TItem>> ParseSheet(const SpreadsheetContent& sheet,
                                                       const SpreadsheetParseOptions& options = {}) {
    return Unbox<TKey, TItem>(ParseSheet(sheet, TypeOf<TKey>(), TypeOf<TItem>(), options));
}

} // namespace SpreadsheetLibraryParser
} // namespace Vantor
