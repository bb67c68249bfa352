// A game whose shop is built from sheet rows, as the real one is.
#pragma once

#include <vector>

#include "logic/config/build/configuration_resolver.h"
#include "logic/player/wallet/wallet.h"
#include "logic/shop/store_status.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/sheet_rows.h"

namespace GameLogic {

class ShopTest : public LogicTest {
protected:
    StoreStatus& Shop() { return *Player().StoreStatus; }
    std::vector<ItemType> GaragePocket() { return Player().Wallet->GetAllItemsInPocket(MergeBoardId::Garage); }

    DefaultConfigurationResolver Resolver{Config()};
};

} // namespace GameLogic
