// The popup of one active offer group: a pane for each offer that can be bought, under the group's header and over
// its background, all chosen by the group's display ids. After a purchase it flies the rewards to the HUD and then
// rebuilds with the refreshed group, or closes when the group has nothing left to sell.
#pragma once

#include <memory>
#include <optional>

#include "client/shop/offers/offer_pane.h"
#include "client/shop/offers/offers_manager.h"
#include "client/ui/popups/popup_base.h"
#include "engine/graphics/label.h"
#include "sdk/core/events/event.h"

namespace Client {

class ILoadingIndicator;

/// The services of one opening, and its group, which a purchase replaces.
class OffersPopupViewModel : public std::enable_shared_from_this<OffersPopupViewModel> {
public:
    MenuController* Menus = nullptr;
    IOffersManager* OffersManager = nullptr;
    ILoadingIndicator* LoadingIndicator = nullptr;
    /// Null once the group has nothing left to sell.
    ActiveOfferGroupPtr OfferGroup;

    /// What the popup draws with; the scene's unless a workbench hands in its own.
    std::optional<OfferUiServices> Services;

    OfferUiServices UiServices() const { return Services ? *Services : OfferUiServices::OfScene(); }
    /// Held by a shared pointer, which the purchase keeps until it ends. `onComplete` learns whether the purchase
    /// succeeded, after the loader has gone and, on success, the group has been refreshed.
    void PurchaseOffer(const ActiveOfferPtr& activeOffer, std::function<void(bool)> onComplete);
    void ShowItemInfo(const RewardPtr& reward) const;
};

struct OfferPopupMenuState {
    std::shared_ptr<OffersPopupViewModel> Model;
};

/// Refreshes the offers first. The popup of each group is its own, made from the template its container id names.
void ShowOfferGroupPopup(MenuController& menus, const ActiveOfferGroupPtr& group);

class OfferPopupContainer : public PopupBase<OfferPopupMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, mountPoint)
    ENGINE_REFERENCE(QQuickItem, headerMountPoint)
    ENGINE_REFERENCE(QQuickItem, backgroundMountPoint)
    ENGINE_OPTIONAL_REFERENCE(Client::OffersUiOptions, offersUiOptions)

public:
    bool NeedsBlockingLayer() const override { return false; }
    /// Rebuilds, or closes the popup when its group is gone.
    void ResetContent();

protected:
    void PopulateContent() override;
    void DisposeContent() override;

private:
    void AddPane(const ActiveOfferPtr& offer, const OfferUiServices& services);
    void CloseOnceShown();

    Vantor::Subscriptions _paneClicks;
};

/// The title of a group's popup, with its own close button.
class OfferHeader : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, headerText)

public:
    void Text(const std::string& text) { _headerText->SetText(QString::fromStdString(text)); }
    Q_INVOKABLE void OnCloseButton() { CloseButtonClicked.Invoke(); }

    Vantor::Event<> CloseButtonClicked;
};

/// Marks the templates of group backgrounds.
class OfferGroupBackground : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Client
