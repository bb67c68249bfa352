// One pack of the special-offers popup: an offer's name, its rewards, its price, the purchases and the time it has
// left, its sale badge and a red dot while its set of offers is new.
#pragma once

#include <utility>
#include <vector>

#include "client/board/flights/rewards_animations.h"
#include "client/shop/offers/active_offers.h"
#include "client/shop/offers/offer_pane.h"
#include "client/shop/offers/sale_indicator.h"
#include "client/ui/buttons/currency_button.h"
#include "client/ui/buttons/red_dot_indicator.h"
#include "engine/scene/templates.h"

namespace Client {

class ShopOfferItemPack : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::CurrencyButton, buyButton)
    ENGINE_REFERENCE(Engine::Label, itemPackName)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, itemPackTimerText)
    ENGINE_REFERENCE(Engine::Label, packsLeftText)
    /// The reward with index i goes into entry i.
    ENGINE_REFERENCES(QQuickItem, itemRoot)
    /// With a `ShopEntryIcon`, for a reward that is not an item.
    ENGINE_REFERENCE(Engine::Template, shopEntryIcon)
    /// With a `ShopEntryMergeBoardItem`, for an item.
    ENGINE_REFERENCE(Engine::Template, shopEntryMergeBoardItem)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, redDotIndicator)
    ENGINE_REFERENCE(Client::SaleIndicator, saleIndicator)

public:
    static constexpr std::string_view PackRemainingPurchasesLocId = "ShopOffers_ItemPack_RemainingPurchases";
    static constexpr std::string_view PackTimeLeftLocId = "ShopOffers_ItemPack_TimeLeft";

    void Show(const OfferPrice& price, const ActiveOfferPtr& offer, bool showRedDot);
    void UpdateTimer();
    Q_INVOKABLE void OnButtonPress();
    /// Where each shown reward is, for its flight.
    std::vector<IRewardsAnimations::PlacedReward> ItemPositions() const;

    const ActiveOfferPtr& Offer() const { return _offer; }

    Vantor::Event<> PurchaseButtonPressed;
    Vantor::Event<const GameLogic::ItemDefinition&> ItemInfoButtonPressed;

private:
    Vantor::Nullable<Vantor::VantTime> _endStamp;
    std::vector<std::pair<RewardPtr, QQuickItem*>> _rewardsToAnimate;
    ActiveOfferPtr _offer;
};

} // namespace Client
