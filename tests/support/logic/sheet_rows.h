// Sheet rows from CSV text, and the config items that they become.
#pragma once

#include <string_view>
#include <vector>

#include "logic/config/build/configuration_resolver.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"

namespace GameLogic {

/// The items' references are not resolved yet.
template <class Source>
auto ConvertRows(std::string_view csv, const IGameConfigDataResolver& config) {
    DefaultConfigurationResolver resolver(config);
    using Item = decltype(Source().ToConfigData(resolver));

    const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("Rows", csv);
    std::vector<Item> items;
    for (const auto& row : SpreadsheetLibraryParser::ParseSheet<typename Item::KeyType, Source>(sheet)) {
        items.push_back(row.Item.ToConfigData(resolver));
    }
    return items;
}

template <class Source, class Library>
void AddRows(Library& library, std::string_view csv, const IGameConfigDataResolver& config) {
    for (auto& item : ConvertRows<Source>(csv, config)) library.Add(std::move(item));
}

} // namespace GameLogic
