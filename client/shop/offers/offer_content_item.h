// The reward cells of offer panes: a lent reward picture with its amount, and an optional information button.
#pragma once

#include <memory>

#include <QVector2D>

#include "client/shop/offers/offer_pane.h"
#include "client/ui/art/styling.h"
#include "client/ui/buttons/label_buttons.h"
#include "engine/graphics/label.h"

namespace Client {

/// "+5" under the picture. An animated (skeleton) picture and a plain one may each be moved and scaled to sit well.
class OfferContentItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemMountPoint)
    ENGINE_REFERENCE(Engine::Label, quantity)
    ENGINE_OPTIONAL_REFERENCE(Client::InfoButton, infoButton)
    ENGINE_PROPERTY(QVector2D, skeletonOffset, QVector2D(0, 0))
    ENGINE_PROPERTY(QVector2D, skeletonScale, QVector2D(1, 1))
    ENGINE_PROPERTY(QVector2D, pictureOffset, QVector2D(0, 0))
    ENGINE_PROPERTY(QVector2D, pictureScale, QVector2D(1, 1))

public:
    void Initialize(std::unique_ptr<ILoanedReward> loanedReward, RewardPtr reward);
    Q_INVOKABLE void OnInfoClick();

    Vantor::Event<const RewardPtr&> InfoClicked;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ILoanedReward> _loanedReward;
    RewardPtr _reward;
};

/// A plain cell: the picture and its amount without a sign.
class OfferItemPane : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, itemParent)
    ENGINE_REFERENCE(Engine::Label, quantityText)

public:
    void Initialize(std::unique_ptr<ILoanedReward> loanedReward, RewardPtr reward);
    Q_INVOKABLE void OnInfoClick();

    Vantor::Event<const RewardPtr&> InfoButtonClicked;

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ILoanedReward> _rewardResource;
    RewardPtr _reward;
};

} // namespace Client
