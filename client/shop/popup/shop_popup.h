// The in-game shop: one scrolling popup of fixed sections, of which it fills those that suit the board the player is
// on and the way it was opened. It serves as four views: coins and gems, the garage's, a story event's and a
// seasonal event's. Its purchases are `ShopPurchases`' job, its flash sales `ShopFlashSales`'.
#pragma once

#include <optional>

#include "client/shop/offers/offer_ui_services.h"
#include "client/shop/offers/offers_manager.h"
#include "client/shop/popup/shop_category_title.h"
#include "client/shop/popup/shop_flash_sales.h"
#include "client/shop/popup/shop_popup_host.h"
#include "client/shop/popup/shop_purchases.h"
#include "client/shop/popup/shop_theming.h"
#include "client/ui/popups/popup_base.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class ShopPopup : public PopupBase<ShopPopupViewModel>, private IShopPopupHost {
    Q_OBJECT
    QML_ELEMENT
    /// The same as the base's `scrollRect`, which the popup moves to the section that it was opened for.
    ENGINE_REFERENCE(Engine::ScrollRect, contentScrollRect)
    ENGINE_REFERENCE(QQuickItem, headerContainer)
    ENGINE_REFERENCE(QQuickItem, iapOfferContent)
    ENGINE_REFERENCE(QQuickItem, dailyDealTitle)
    ENGINE_REFERENCE(QQuickItem, dailyDealContent)
    ENGINE_REFERENCE(QQuickItem, rotatingOffersTitle)
    ENGINE_REFERENCE(QQuickItem, rotatingOffersContent)
    ENGINE_REFERENCE(QQuickItem, rotatingOffersRefresh)
    ENGINE_REFERENCE(QQuickItem, eventSaleTitle)
    ENGINE_REFERENCE(QQuickItem, eventSaleContent)
    ENGINE_REFERENCE(QQuickItem, boxesTitle)
    ENGINE_REFERENCE(QQuickItem, boxesContent)
    ENGINE_REFERENCE(QQuickItem, diamondsTitle)
    ENGINE_REFERENCE(QQuickItem, diamondsContent)
    ENGINE_REFERENCE(QQuickItem, coinsTitle)
    ENGINE_REFERENCE(QQuickItem, coinsContent)
    ENGINE_REFERENCE(QQuickItem, energyTitle)
    ENGINE_REFERENCE(QQuickItem, energyContent)
    /// A cell of a currency, energy or product pack, with a `ShopEntryIcon`.
    ENGINE_REFERENCE(Engine::Template, shopEntryIcon)
    /// A cell of a board item, with a `ShopEntryMergeBoardItem`.
    ENGINE_REFERENCE(Engine::Template, shopEntryMergeBoardItem)
    /// The daily deal of the piggy bank, with a `ShopEntryMergeBoardItem` and a `ShopPiggyBank`.
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, shopEntryPiggyBank)
    /// Says that the store is not ready, in its child text named "Text".
    ENGINE_REFERENCE(Engine::Template, storeNotReady)
    /// With a `ShopCategoryRefresh`.
    ENGINE_REFERENCE(Engine::Template, refreshButton)
    ENGINE_REFERENCE(Client::ThemingUtility, themingUtility)
    /// Where the offer list and the store-not-ready block of the offers go.
    ENGINE_REFERENCE(QQuickItem, contentMountPoint)
    /// Pages through the in-app offers, with an `OffersListContainer`.
    ENGINE_REFERENCE(Engine::Template, inAppOfferList)
    ENGINE_OPTIONAL_REFERENCE(Client::OffersUiOptions, offersUiOptions)
    /// Leads to the bundles of the special offers, while there are any.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, bundlesDoor)
    ENGINE_PROPERTY(bool, focusContentOnContext, true)
    ENGINE_PROPERTY(float, skeletonBasedComponentLocalScale, 1.4f)

public:
    static constexpr std::string_view ShopGarageName = OfferPlacements::GarageShop;

    ShopPopup();
    ~ShopPopup() override;

    /// Both rebuild the content; `OnPostPurchase` not once the shop has begun to hide.
    Q_INVOKABLE void RefreshContent();
    void OnPostPurchase() override;
    Q_INVOKABLE void OpenBundles();

    ShopPurchases& Purchases() { return _purchases; }
    ShopFlashSales& FlashSales() { return _flashSales; }

protected:
    void OnShowFinished() override;
    void OnHideStarted() override;
    void PopulateContent() override;
    void DisposeContent() override;

private:
    // The host of the collaborators.
    const ShopPopupViewModel& State() const override { return MenuState(); }
    MenuController& Stack() const override { return Menus(); }
    void CloseShop() override { CloseMenuButton(); }
    float CellScale() const override { return _skeletonBasedComponentLocalScale; }
    void Rebuild() override { RefreshContent(); }

    struct RollConditions {
        bool Version = false;
        bool Cycle = false;
        bool Dynamic = false;
    };

    RollConditions RollShopItemsIfDue();
    void ShowCoinsAndGemsView();
    void ShowGarageView(bool redDot);
    void ShowStoryEventView();
    void ShowSeasonalEventView();

    /// The title's template for the board, made under the container.
    ShopCategoryTitle* AddTitle(QQuickItem& container, std::string_view titleKey);
    void PopulateIAPOffer(Vantor::OfferPlacementId placement);
    void AddStoreNotReady(QQuickItem* container);
    void AddMergeBoardItems(const GameLogic::ShopExtensions::Rows& items,
                            const std::function<bool(GameLogic::ItemType)>& redDot, QQuickItem& container);
    void AddMergeBoardItem(GameLogic::ShopItemId id, const Vantor::Shared<const GameLogic::IShopItem>& item,
                           const std::function<bool(GameLogic::ItemType)>& redDot, QQuickItem& container);
    struct Section {
        QQuickItem* Title = nullptr;
        QQuickItem* Content = nullptr;
    };
    /// The section that the shop was opened for, if any.
    std::optional<Section> FocusedSection() const;
    std::vector<QQuickItem*> SectionContainers() const;
    std::vector<QQuickItem*> Containers() const;
    /// Everything that a population made, but a store purchase that the shop awaits.
    void ClearContent();
    /// Notes where the view is, for this opening to come back to when it is shown or built again.
    void KeepPlace();
    void Subscribe();
    void Unsubscribe();
    void OffersRotated();

    ShopPurchases _purchases{*this};
    ShopFlashSales _flashSales{*this, _purchases};
    Engine::Ref<QQuickItem> _instantiatedHeader;
    Engine::Ref<Engine::Label> _headerLabel;
    Engine::Ref<ShopCategoryTitle> _energyCategoryTitle;
    Engine::Ref<ShopCategoryTitle> _dailyDealCategoryTitle;
    Engine::Ref<ShopCategoryTitle> _rotatingOffersCategoryTitle;
    Vantor::Subscription _purchaseCompleted;
    Vantor::Subscription _purchaseEnded;
    Vantor::Subscription _offersRotated;
    bool _wasHidden = true;
    bool _hasContent = false;
    /// Where the view was when a popup over the shop hid it or left it in view, or when a purchase had it built again,
    /// for the same opening to come back to.
    struct ScrollPlace {
        int64_t Opening = 0;
        float VerticalPosition = 0;
    };
    std::optional<ScrollPlace> _placeUnderPopup;
};

} // namespace Client
