// The offer-groups popup: a row for each offer of one placement, each with its rewards as tiles and a button that buys
// it. A purchase flies the row's rewards home and rebuilds the popup; a failed one only rebuilds it.
#pragma once

#include "client/app/pools/game_object_pool_manager.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/offers/shop_offer_element.h"
#include "client/ui/popups/popup_base.h"

namespace Client {

class IRewardsAnimations;

struct ShopOfferGroupsMenuState {
    IOffersManager* OffersManager = nullptr;
    IRewardsAnimations* RewardsAnimations = nullptr;
    const IPoolsManager* PoolManager = nullptr;
};

/// Refreshes the offers, and opens the popup over the hidden current one only when the special offers' placement has
/// active offers. True when it opened.
bool TryToShowShopOfferGroupPopupMenu(MenuController& menus);

class ShopOfferGroupsPopup : public PopupBase<ShopOfferGroupsMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_STRING(placementTag, "OffersPopup")
    ENGINE_REFERENCE(QQuickItem, contentMountPoint)
    /// Makes a `ShopOfferElement`.
    ENGINE_REFERENCE(Engine::Template, offerElement)

public:
    void RefreshContent();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    Vantor::OfferPlacementId OfferPlacementId() const { return Vantor::OfferPlacementId::FromString(_placementTag); }
    void Purchase(const ActiveOfferPtr& offer, Engine::Ref<ShopOfferElement> element);
    Engine::Routine CloseOnceShown();
};

} // namespace Client
