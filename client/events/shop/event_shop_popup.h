// The shop of a shop event: its offers with their prices and stock, the reward bar that the purchases fill, the time
// left, and a way to the board of the board event beside it. Each shop event has a popup of its own.
#pragma once

#include <functional>
#include <vector>

#include "client/events/rewards/multi_level_reward_progress_bar.h"
#include "client/events/shop/event_shop_item.h"
#include "client/ui/popups/popup_base.h"

namespace GameLogic {
class ShopEventModel;
}

namespace Client {

struct EventShopMenuState {
    GameLogic::EventId ShopEventId;
    /// The first hinted board event that is active, when there is one.
    GameLogic::EventId RelatedBoardEventId;
    bool HasActiveRelatedBoardEvent = false;
    std::function<void()> PlayButtonAction;
    std::function<void()> InfoButtonAction;
    /// True when the offer was bought: a refused purchase leaves the cell as it was.
    std::function<bool(const GameLogic::EventOfferInfo&)> OfferPurchaseAction;
    /// The shop event's own currency, shown on the HUD while the popup is.
    GameLogic::EventCurrencyId RequestCurrencies;

    std::string MenuTag() const;
    /// Null once the session has no such event.
    const GameLogic::ShopEventModel* ShopEventModel() const;
};

EventShopMenuState MakeEventShopMenuState(const GameLogic::ShopEventModel& shopEvent);

/// Hides the current popup first.
void ShowShopEventPopup(MenuController& menus, const GameLogic::ShopEventModel& shopEvent);

class EventShopPopup : public PopupBase<EventShopMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, endingSoonGo)
    ENGINE_REFERENCE(QQuickItem, itemsContent)
    ENGINE_REFERENCE(Engine::Template, itemTemplate)
    ENGINE_REFERENCE(Engine::Label, timeLeftLabel)
    ENGINE_REFERENCE(Client::MultiLevelRewardProgressBar, rewardProgressBar)
    ENGINE_REFERENCE(QQuickItem, playButton)
    /// Shows the name of the board event that the shop sells for.
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, titleLabel)
    /// The shop event's picture.
    ENGINE_OBSERVABLE(QString, banner, "")

public:
    static constexpr float IntervalDuration = 1.0f;

    Q_INVOKABLE void PlayButtonClicked();
    Q_INVOKABLE void InfoButtonClicked();

    const std::vector<Engine::Ref<EventShopItem>>& Offers() const { return _instantiatedOffers; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;
    void OnShowFinished() override;
    void OnHideStarted() override;
    void OnEnable() override;
    void Update() override;

private:
    void CreateContents(const GameLogic::ShopEventModel& shopEvent);
    void CreateShopEventOffers(const GameLogic::ShopEventModel& shopEvent);
    void ClearOffers();
    void UpdateTimer();
    void UpdateEndingSoon();
    void RefreshShopContentAfterPurchase();
    Engine::Routine Refresh();

    std::vector<Engine::Ref<EventShopItem>> _instantiatedOffers;
    std::vector<std::pair<std::function<bool()>, std::function<void()>>> _conditionalUpdateActions;
    /// The counter that this popup has shown and hides again; one that a board shows already is left to it.
    GameLogic::EventCurrencyId _shownCurrency;
};

} // namespace Client
