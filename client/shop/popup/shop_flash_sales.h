// The flash sales of an event's shop: the offers of the event's flash placement, one cell for each item that they
// sell, bought through the offers manager at a price that rises with each purchase, and reset to full stock when the
// sale's period is over.
#pragma once

#include "client/shop/offers/active_offers.h"
#include "client/shop/popup/shop_category_title.h"
#include "client/shop/popup/shop_entry_merge_board_item.h"
#include "client/shop/popup/shop_popup_host.h"
#include "engine/frame/routine.h"

namespace Client {

class ShopPurchases;

class ShopFlashSales {
public:
    ShopFlashSales(IShopPopupHost& host, ShopPurchases& purchases) : _host(host), _purchases(purchases) {}

    /// A new opening starts from empty lists; the end of the sale is kept.
    void Reset();
    /// Appends the groups of the placement, those in cooldown when none is active, and the offers of each group whose
    /// conditions the player meets.
    void RefreshFlashSaleOffers(std::string placementId);
    /// One cell for each item reward of each offer for a game currency. Hides the container when there is no offer.
    void AddFlashSaleGrid(const std::string& placementId, Engine::Template& cellTemplate, QQuickItem& container);
    void SetTitle(ShopCategoryTitle* title) { _eventSaleCategoryTitle = title; }
    Vantor::VantTime ExpiresTime() const { return _flashSaleExpiresTime; }

    /// Once a second, while the shop shows the seasonal view, looks whether the sale's period is over.
    void StartPolling(Engine::Component& owner, QQuickItem& container);
    void StopPolling();
    /// The new period: stock reset, the countdown moved to the next end, and the content rebuilt when it is empty.
    void OfferExpired(QQuickItem& container);

    /// The buy button of a flash-sale cell.
    void Purchase(const ActiveOfferPtr& offer, ShopEntryMergeBoardItem& cell);

    const std::vector<ActiveOfferPtr>& ActiveOffers() const { return _activeFlashSaleOffers; }

private:
    void AddFlashSaleCell(const GameLogic::ItemDefinition& item, const ActiveOfferPtr& offer,
                          Engine::Template& cellTemplate, QQuickItem& container);
    int32_t AmountLeft(const IActiveOffer& offer) const;
    Engine::Routine PollRefresh(Engine::Ref<QQuickItem> container);

    IShopPopupHost& _host;
    ShopPurchases& _purchases;
    std::string _lastOpenedPlacementID;
    std::vector<ActiveOfferPtr> _activeFlashSaleOffers;
    ActiveOfferGroups _activeOfferGroups;
    std::vector<Engine::Ref<ShopEntryMergeBoardItem>> _createdFlashSaleItems;
    Engine::Ref<ShopCategoryTitle> _eventSaleCategoryTitle;
    Vantor::VantTime _flashSaleExpiresTime = Vantor::VantTime::Epoch;
    Engine::RoutineHandle _poller;
};

} // namespace Client
