// A game whose shop is built from sheet rows, as the real one is.
#pragma once

#include <string_view>
#include <vector>

#include "logic/config/build/configuration_resolver.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/store_status.h"
#include "sdk/config/sheets/game_config_helper.h"
#include "sdk/config/sheets/spreadsheet_library_parser.h"
#include "tests/support/logic/logic_fixture.h"

namespace GameLogic {

class ShopTest : public LogicTest {
protected:
    template <class Key, class Row>
    static std::vector<Row> ParseRows(std::string_view csv) {
        std::vector<Row> rows;
        const SpreadsheetContent sheet = GameConfigHelper::ParseCsvToSpreadsheet("Sheet", csv);
        for (auto& row : SpreadsheetLibraryParser::ParseSheet<Key, Row>(sheet)) rows.push_back(std::move(row.Item));
        return rows;
    }

    template <class Row, class Key, class Item>
    void AddRows(GameConfigLibrary<Key, Item>& library, std::string_view csv) {
        for (const Row& row : ParseRows<Key, Row>(csv)) library.Add(row.ToConfigData(Resolver));
    }

    StoreStatus& Shop() { return *Player().StoreStatus; }
    std::vector<ItemType> GaragePocket() { return Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage); }

    DefaultConfigurationResolver Resolver{Config()};
};

} // namespace GameLogic
