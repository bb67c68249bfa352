/*
 * Checks what the purchase actions deliver, what they cost, which sink they report and how they
 * refuse. The tests first put rows into the shop's configuration, then run an action and compare
 * the wallet, the pocket and the reported event. The starting wallet holds 100 coins, 100 diamonds
 * and 100 energy, and the expected amounts follow from that.
 */
#include "logic/actions/board/buy_actions.h"
#include "logic/analytics/economy_analytics.h"
#include "logic/config/build/configuration_resolver.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/shop/items/shop_item_info.h"
#include "tests/logic/actions/action_test.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;

using BuySlot = TryMasterFunctionsBuyExtraInventorySlot;
using BuyEnergy = TryMasterFunctionsBuyEnergy;
using BuyInShop = TryMasterFunctionsBuyWithToyCurrency;

constexpr ShopItemId Recharge = ShopItemId::EnergyItem_ItemRecharge;
constexpr ShopItemId Box = ShopItemId::DailyDeal_BlueBox;

class BuyActions : public ActionTest {
protected:
    /// A box for the garage, or 40 energy.
    void Offer(ShopItemId id, int32_t diamonds, MergeBoardId board = Garage) {
        DefaultConfigurationResolver resolver(Config());
        // One row serves both kinds of offer: the box delivers the item and the energy offer the
        // quantity. The constant price curve keeps the price the same however often the offer is
        // bought.
        const ShopItemInfoSource row{.ShopItemId = id,
                                     .Type = id == Box ? "BoardShopItem" : "EnergyItem",
                                     .Item = BlueBox_01,
                                     .Quantity = 40,
                                     .BoardId = board,
                                     .PurchaseLimitType = "NoLimitButRecord",
                                     .PriceCurveType = "Constant",
                                     .PriceCurveCurrency = Currencies::Diamonds,
                                     .PriceCurveBase = F64::FromInt(diamonds)};
        Config().ShopItems.Add(row.ToConfigData(resolver));
    }

    CurrencySink ReportedSink() const { return Reported<AnalyticsEventCurrencySink>().CurrencySinkTag; }
};

TEST_F(BuyActions, InventorySlotsGetDearerUntilThePlayerCannotPay) {
    const auto bought = MakeReturnList<bool>();
    // The slots cost 10, 20 and 40 coins, which leaves 30, too few for the next.
    for (const int64_t coinsLeft : {90, 70, 30}) {
        EXPECT_TRUE(Succeeds(BuySlot(Garage, bought)));
        EXPECT_EQ(Wallet().GetAmountOfCoins(), coinsLeft);
    }
    EXPECT_EQ(ReportedSink(), CurrencySink::BuyExtraInventorySlot);

    EXPECT_TRUE(RefusesOnCommit(BuySlot(Garage, bought), ActionResult::CannotBuyInventorySlot));
    EXPECT_TRUE(Refuses(BuySlot(MergeBoardId::Test, bought), ActionResult::InvalidMergeBoardInventoryId));
    // The purchase refused on commit still appends its false, while the one refused for its board
    // id appends nothing: five actions, four entries.
    EXPECT_THAT(*bought, ElementsAre(true, true, true, false));
    // Three slots bought on top of the 5 that the inventory starts with.
    EXPECT_EQ(Player().GarageBoardInventory->Size, 8);
}

TEST_F(BuyActions, EachWayToBuyDeliversAndNamesItsOwnSink) {
    Offer(Recharge, 30);
    Offer(Box, 25);

    EXPECT_TRUE(Succeeds(BuyEnergy(Garage, Recharge)));
    EXPECT_EQ(ReportedSink(), CurrencySink::BuyMoreEnergyPopup);
    EXPECT_TRUE(Succeeds(BuyInShop(Recharge, Garage)));
    EXPECT_EQ(ReportedSink(), CurrencySink::ShopEnergyPurchase);
    EXPECT_TRUE(Succeeds(BuyInShop(Box, Garage)));
    EXPECT_EQ(ReportedSink(), CurrencySink::FlashSalePurchase);

    // Two recharges of 40 on top of 100. The diamonds went down by 30 + 30 + 25 = 85.
    EXPECT_EQ(Wallet().GetAmountOfEnergy(), 180);
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), 15);
    EXPECT_THAT(Pocket(), ElementsAre(BlueBox_01));

    // The 15 diamonds left cover neither 30 nor 25. The energy action hides the reason behind its
    // own result, while the shop action names the missing currency.
    EXPECT_TRUE(RefusesOnCommit(BuyEnergy(Garage, Recharge), ActionResult::CannotBuyEnergy));
    EXPECT_TRUE(RefusesOnCommit(BuyInShop(Box, Garage), ActionResult::NotEnoughCurrency));
}

TEST_F(BuyActions, OnlyWhatIsOnSaleCanBeBought) {
    Offer(Box, 1);
    EXPECT_TRUE(RefusesOnCommit(BuyEnergy(Garage, Recharge), ActionResult::CannotBuyEnergy));
    // The box is on sale, but it is no energy offer, so the energy action must not sell it.
    EXPECT_TRUE(RefusesOnCommit(BuyEnergy(Garage, Box), ActionResult::CannotBuyEnergy));
    EXPECT_TRUE(Refuses(BuyInShop(Recharge, Garage), ActionResult::ShopItemNotCurrentlyBeingSold));
}

TEST_F(BuyActions, AnItemForTheBoardOfAnEventThatIsNotOnIsNotSoldAndCostsNothing) {
    Offer(Box, 5, MergeBoardId::FromString("FairBoard"));
    const auto diamonds = Wallet().GetAmountOfDiamonds();
    // The board named in the shop's row decides, not the garage passed to the action. The refusal
    // has to come before the payment, so the diamonds are compared as well.
    EXPECT_TRUE(RefusesOnCommit(BuyInShop(Box, Garage), ActionResult::ShopItemNotCurrentlyBeingSold));
    EXPECT_EQ(Wallet().GetAmountOfDiamonds(), diamonds);
}

// Spending a negative amount would add diamonds to the wallet, so both ways to buy have to refuse
// it.
TEST_F(BuyActions, ANegativePriceIsRefused) {
    Offer(Recharge, -5);
    EXPECT_TRUE(RefusesOnCommit(BuyEnergy(Garage, Recharge), ActionResult::TryingToUseNegativeCurrency));
    EXPECT_TRUE(RefusesOnCommit(BuyInShop(Recharge, Garage), ActionResult::TryingToUseNegativeCurrency));
}

} // namespace
} // namespace GameLogic
