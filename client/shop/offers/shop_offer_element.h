// One row of the offer-groups popup: an offer's title, a tile for each of its rewards and the button that buys it. A
// reward tile borrows its picture from the scene's pools and gives it back when it is torn down.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/app/pools/game_object_pool_manager.h"
#include "client/shop/iap_visuals.h"
#include "client/shop/offers/offer_pane.h"
#include "client/shop/offers/offer_price.h"
#include "client/ui/buttons/currency_button.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "logic/vocabulary.h"
#include "sdk/core/events/event.h"

namespace GameLogic {
struct QuilloryOfferInfo;
}

namespace Client {

class ShopOfferItemElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, contentMountPoint)
    ENGINE_REFERENCE(Engine::Label, amountText)

public:
    /// "Broken reward of {0}: {1}", for a reward that has no picture here.
    static constexpr std::string_view BrokenRewardFormat = "Broken reward of {0}: {1}";

    /// Items, diamonds, coins and energy have a picture; any other reward shows the broken-reward text.
    void Initialize(const GameLogic::PlayerReward& reward, const IPoolsManager* poolManager);
    void Teardown();

    /// The pictures of diamonds and coins by their amount.
    static const IapVisuals& Visuals();

protected:
    void OnDestroy() override { Teardown(); }

private:
    /// `skin` is the level of an item's skeleton, or the band of an amount whose picture a sprite shows.
    void Borrow(const IPoolsManager* pools, const std::string& poolTag, const std::string& skin);

    /// Each picture with the pool that lent it, which outlives the manager's list when the scene goes.
    std::vector<std::pair<std::shared_ptr<ElementPool>, Engine::Ref<ObjectPoolElement>>> _retainedInstances;
};

class ShopOfferElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, contentMountPoint)
    /// Makes a `ShopOfferItemElement`.
    ENGINE_REFERENCE(Engine::Template, itemElement)
    ENGINE_REFERENCE(Engine::Label, titleText)
    /// Shows the offer's price.
    ENGINE_REFERENCE(Client::CurrencyButton, purchaseButton)

public:
    void Initialize(const GameLogic::QuilloryOfferInfo& offer, const OfferPrice& price,
                    const IPoolsManager* poolManager);
    /// Flies every reward from its tile, then calls `onCompletion`.
    void AnimateReward(class IRewardsAnimations& animations, std::function<void()> onCompletion) const;
    void Teardown();
    Q_INVOKABLE void OnPurchaseButton();

    Vantor::Event<> PurchaseButtonClicked;

private:
    std::vector<std::pair<Engine::Ref<QQuickItem>, RewardPtr>> _rewardAnchors;
};

} // namespace Client
