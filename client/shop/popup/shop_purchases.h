// The purchase side of the shop: the cells it makes and what each of their buttons does, the checks before a purchase
// in a game currency, the message that answers each outcome, and the rewards that fly to the HUD afterwards.
#pragma once

#include <memory>

#include "client/shop/offers/active_offers.h"
#include "client/shop/offers/offer_pane.h"
#include "client/shop/popup/shop_entry_icon.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"
#include "client/shop/popup/shop_popup_host.h"
#include "client/shop/purchase_result.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/shop_catalog.h"

namespace GameLogic {
struct InAppProductInfo;
}

namespace Client {

class ShopPurchases {
public:
    explicit ShopPurchases(IShopPopupHost& host) : _host(host) {}

    // Cells.

    ShopEntryMergeBoardItem& AddMergeBoardItem(Engine::Template& cellTemplate, const GameLogic::ItemDefinition& item,
                                               Vantor::Shared<const GameLogic::IShopItem> shopItem,
                                               GameLogic::ShopItemId shopItemId, GameLogic::Currencies currency,
                                               int64_t price, int32_t amountLeft, bool redDot, QQuickItem& container);
    void AddEnergyGridBlocks(Engine::Template& cellTemplate, const GameLogic::ShopExtensions::Rows& energyItems,
                             QQuickItem& container);
    void AddInAppEntriesBlock(Engine::Template& cellTemplate, const std::vector<const GameLogic::RealMoneyItem*>& items,
                              QQuickItem& container);

    /// A list that pages through the offers of the groups that can be bought, made from `listTemplate` (with an
    /// `OffersListContainer`) under the mount point.
    void AddInAppItemPackEntriesBlock(Engine::Template& listTemplate, const ActiveOfferGroups& groups, float paneScale,
                                      QQuickItem& mount);

    // Checks and their answers.

    /// Clicks, and asks the item.
    GameLogic::CheckBeforePurchase PreCheckForBuy(const GameLogic::IShopItem& shopItem);
    /// True when a popup was opened. Not enough currency closes the shop first.
    bool ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(GameLogic::CheckBeforePurchase result,
                                                                 GameLogic::Currencies currency, int64_t price);
    bool ShowPossibleErrorOrWarningFromCheckBeforePurchaseResult(GameLogic::CheckBeforePurchase result,
                                                                 const GameLogic::IShopItem& shopItem);

    // Purchases.

    /// True when the action succeeded.
    bool TryToBuyItem(GameLogic::ShopItemId shopItemId);
    void ProcessBuyItem(const GameLogic::ItemDefinition& item, const GameLogic::IShopItem& shopItem,
                        GameLogic::ShopItemId shopItemId, ShopEntryMergeBoardItem& cell);
    void ProcessBuyItem(const GameLogic::IShopItem& shopItem, GameLogic::ShopItemId shopItemId, ShopEntryIcon& cell);
    /// The cell's price and stock, and one item flying from it when `animate`.
    void DoVisualUpdatesAfterPurchase(GameLogic::ItemType itemType, GameLogic::Currencies currency, int64_t price,
                                      int32_t amountLeft, ShopEntryMergeBoardItem& cell, bool animate);
    void BuyInStore(const GameLogic::InAppProductInfo& product, ShopEntryIcon& cell);
    /// Through the offers manager; the pane's rewards fly once it is bought, and the shop is rebuilt.
    void BuyOffer(const ActiveOfferPtr& offer, Engine::Ref<OfferPane> pane);

    // How purchases end.

    void PurchaseHasBeenCompleted(const PurchaseResult& result);
    void PurchaseEndedWithoutResult(const Vantor::InAppProductId& product, UnfinishedPurchaseReason reason);
    void PurchaseHasFailed(const PurchaseResult& result);
    /// The shop goes while the store has not answered: no one would close the loader.
    void StopWaiting();

    /// Buys a new rotating stock, after the player has agreed to pay for it.
    void RefreshFlashDeals();
    /// Clicks, and opens the item's information over the hidden shop.
    void ShowItemInfo(GameLogic::ItemType itemType) const;

private:
    IShopPopupHost& _host;
    /// Ends with the shop, for what is called back after it may have gone.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
    /// The last real-money cell tapped, from which a completed purchase flies. Never cleared.
    Vantor::InAppProductId _currentProduct;
    Engine::Ref<ShopEntryIcon> _currentIconEntry;
    /// A store purchase that this shop started has not ended yet.
    bool _awaitingStore = false;
    Vantor::Subscriptions _paneClicks;
};

} // namespace Client
