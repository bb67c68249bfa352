/*
 * Checks the garage inventory: how many items fit, how they are found, taken out and replaced, and
 * what the next slot costs. The fixture sets up one chain with two lamps and a moth that belongs
 * to no chain, and the tests fill the inventory through Put and then examine its entries.
 */
#include "logic/player/inventory/board_inventory.h"

#include <gmock/gmock.h>

#include "logic/board/items/merge_item.h"
#include "logic/config/shared_globals.h"
#include "logic/player/player_extensions.h"
#include "tests/support/logic/logic_fixture.h"
#include "tests/support/logic/test_items.h"

namespace GameLogic {
namespace {

using enum ItemType;
using testing::ElementsAre;

class InventoryTest : public LogicTest {
protected:
    InventoryTest() {
        AddChain(Config(), "Lamps", {Lamp_01, Lamp_02});
        AddItem(Config(), Moth_01);
    }

    const ItemDefinition& Definition(ItemType type) { return FinishedConfig().Items[type]; }
    BoardInventory& Inventory() { return *Player().GarageBoardInventory; }
    // Passes on whether the item was accepted; a full inventory answers false.
    bool Put(ItemType type) {
        return Inventory().AddItemToInventory(MakeShared<MergeItem>(Definition(type), StartTime), StartTime);
    }
};

TEST_F(InventoryTest, HoldsNoMoreThanItsSize) {
    for (const ItemType type : {Lamp_01, Moth_01, Lamp_01, Lamp_02, Lamp_01}) EXPECT_TRUE(Put(type));
    EXPECT_FALSE(Put(Moth_01));
    // An index outside the entries gives a null item. As -1 is also the answer of a failed search,
    // the result of FindItemOfCertainType can be passed straight to TakeItemOut.
    EXPECT_EQ(Inventory().TakeItemOut(-1).Item, nullptr);
    EXPECT_EQ(Inventory().TakeItemOut(5).Item, nullptr);

    const auto [item, storedAt] = Inventory().TakeItemOut(Inventory().FindItemOfCertainType(Moth_01));
    EXPECT_EQ(item->ItemType(), Moth_01);
    EXPECT_EQ(storedAt, StartTime);
    EXPECT_EQ(Inventory().FindItemOfCertainType(Moth_01), -1);
    EXPECT_EQ(Inventory().GetItemTypesAndAmountsOfItems(),
              (OrderedDictionary<ItemType, int32_t>{{Lamp_01, 3}, {Lamp_02, 1}}));
}

TEST_F(InventoryTest, AnItemWithoutAChainMatchesNone) {
    for (const ItemType type : {Lamp_01, Moth_01, Lamp_02}) Put(type);
    EXPECT_EQ(Inventory().GetItemsOfCertainChain(Definition(Lamp_02)).size(), 2);
    // The moth is in the inventory, but without a chain it does not even match itself.
    EXPECT_EQ(Inventory().GetItemsOfCertainChain(Definition(Moth_01)).size(), 0);
}

TEST_F(InventoryTest, ReplacingKeepsTheSlotAndRenewsItsTime) {
    for (const ItemType type : {Lamp_01, Moth_01, Lamp_01}) Put(type);
    const VantTime later = StartTime + VantDuration::FromHours(1);

    Inventory().ReplaceItems([](const MergeItem& item) { return item.ItemType() == Moth_01; }, Definition(Lamp_02),
                             later);

    EXPECT_EQ(Inventory().FindItemOfCertainType(Lamp_02), 1);
    // Only the replaced entry gets the new time; its neighbour keeps the old one.
    EXPECT_EQ(Inventory().Entries[1].Timestamp, later);
    EXPECT_EQ(Inventory().Entries[2].Timestamp, StartTime);
}

TEST_F(InventoryTest, TheLastSlotPriceRepeats) {
    std::vector<int32_t> prices;
    std::vector<bool> isAtMax;
    // The size itself is the loop counter, so no items are needed. Sizes 4 and 5 cost 10, 6 costs
    // 20, and from 7 on the price stays at 40. The maximum is reported from size 8, yet a price is
    // still returned there.
    for (Inventory().Size = 4; Inventory().Size <= 9; ++Inventory().Size) {
        prices.push_back(InventoryExtensions::InventorySlotPrice(Inventory(), *Config().InventorySettings));
        isAtMax.push_back(PlayerExtensions::InventoryIsAtMaxSlots(Player()));
    }
    EXPECT_THAT(prices, ElementsAre(10, 10, 20, 40, 40, 40));
    EXPECT_THAT(isAtMax, ElementsAre(false, false, false, false, true, true));
}

} // namespace
} // namespace GameLogic
