// The pane components that draw an offer: the standard one with a row of reward cells, and the big one with its most
// valuable reward large and the others below. Both show the title, the price, the time left, the sale badge and the
// purchases left, and fly the drawn rewards to the HUD.
#pragma once

#include <utility>
#include <vector>

#include "client/shop/offers/offer_container_visuals.h"
#include "client/shop/offers/offer_content_item.h"
#include "client/shop/offers/sale_indicator.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/timers/timer_control.h"
#include "engine/scene/templates.h"

namespace Client {

/// What both containers share.
class OfferContainerBase : public Engine::Component, public IOfferPaneComponent, public IAnimatesRewards {
    Q_OBJECT
    QML_ANONYMOUS
    ENGINE_REFERENCE(Client::OfferContainerVisuals, containerVisuals)
    ENGINE_REFERENCE(Engine::Label, offerTitle)
    ENGINE_REFERENCE(Engine::Label, packsLeftLabel)
    ENGINE_REFERENCE(Client::CurrencyButton, labeledButton)
    ENGINE_REFERENCE(Engine::Template, contentItemPrefab)
    ENGINE_REFERENCE(Client::TimerControl, offerTimer)
    ENGINE_REFERENCE(Client::SaleIndicator, saleIndicator)

public:
    void AnimateRewards(std::function<void()> onCompletion) override;

protected:
    /// Title, price, background, timer and sale badge.
    void DrawCommon(const IActiveOffer& offer, const OfferUiServices& uiServices);
    void AddReward(Engine::Template* cellTemplate, QQuickItem* row, const RewardPtr& reward);
    void DrawPacksLeft(const IActiveOffer& offer);
    Engine::Template* ContentItemPrefab() const { return _contentItemPrefab; }

    OfferUiServices _uiServices;
    std::vector<std::pair<QQuickItem*, RewardPtr>> _instantiatedRewards;
};

class OfferContainer : public OfferContainerBase {
    Q_OBJECT
    QML_ELEMENT
    /// A row whose `alignment` property places its cells.
    ENGINE_REFERENCE(QQuickItem, mountPoint)

public:
    void Initialize(const ActiveOfferPtr& activeOffer, const OfferUiServices& uiServices) override;
};

class OfferBigContainer : public OfferContainerBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, primaryRewardMountPoint)
    ENGINE_REFERENCE(QQuickItem, fewRewardsMountPoint)
    ENGINE_REFERENCE(QQuickItem, manyRewardsMountPoint)
    ENGINE_REFERENCE(Engine::Template, largeItemPrefab)
    /// Above this many secondary rewards they go to the row of many.
    ENGINE_PROPERTY(int, rewardThreshold, 3)

public:
    void Initialize(const ActiveOfferPtr& activeOffer, const OfferUiServices& uiServices) override;
};

} // namespace Client
