// The special-offers popup: a pack for each offer of the "OffersPopup" placement that has purchases left, then a button
// that leads on to the shop. It opens from the HUD's special-offers button, or once by itself after the HUD has
// started. `ShopOffersCheck` is the rule of that button.
#pragma once

#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/shop_offer_item_pack.h"
#include "client/ui/navigation/ui_element.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

class IPurchaseManager;
class IRewardsAnimations;
class ILoadingIndicator;

struct ShopOfferPopupMenuState {
    IPurchaseManager* PurchaseManager = nullptr;
    bool AutomaticShow = false;
    MenuController* Menus = nullptr;
    IRewardsAnimations* RewardsAnimations = nullptr;
    IOffersManager* OffersManager = nullptr;
    ILoadingIndicator* LoadingIndicator = nullptr;
    GameLogic::MergeBoardId MergeBoardId;
};

/// Pushed over whatever is open.
void ShowShopOffersPopupMenu(MenuController& menus);
/// Opens the popup by itself when the store is ready, the placement has offers, the player has reached the shop's
/// offers and the time for showing them by themselves has come. True when it opened.
bool TryAutoShowShopOffersPopupMenu(MenuController& menus);

class ShopOffersPopup : public PopupBase<ShopOfferPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Template, shopEntryItemPack)
    ENGINE_REFERENCE(Engine::Template, storeNotReady)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, moreButton)
    ENGINE_REFERENCE(QQuickItem, contentMountPoint)
    ENGINE_STRING(placementId, "OffersPopup")

public:
    void RefreshContent() { Rebuild(); }
    void OnPostPurchase() { Rebuild(); }
    void PurchaseHasFailed(const PurchaseResult& result);

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    Vantor::OfferPlacementId PlacementId() const { return Vantor::OfferPlacementId::FromString(_placementId); }
    void Rebuild();
    void AddItemPacks(const ActiveOfferGroups& groups, bool showRedDot);
    void AddMoreButton();
    void PurchasePack(ShopOfferItemPack& pack);
    Engine::Routine CloseOnceShown();
};

class ShopOffersCheck : public Engine::Component, public IAvailabilityCheck {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const IUiContext& context) override { _offersManager = context.OffersManager(); }
    bool IsAvailable() const override;

private:
    IOffersManager* _offersManager = nullptr;
};

} // namespace Client
