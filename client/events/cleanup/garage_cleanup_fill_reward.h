// One reward that a fill or a pattern pays: an item, which tells of itself when tapped, or a currency with its amount.
// `GarageCleanupRewardEntry` is its object.
#pragma once

#include "client/board/indicators/reward_hint.h"
#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/ui/items/item_indicator.h"

namespace Client {

class GarageCleanupFillReward : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::ItemIndicator, rewardIndicator)
    ENGINE_REFERENCE(Client::RewardHint, rewardHint)
    ENGINE_REFERENCE(Client::SkeletonInfoItemIndicator, rewardSkeletonIndicator)
    ENGINE_REFERENCE(QQuickItem, infoButton)

public:
    void SetReward(Vantor::Shared<const GameLogic::PlayerReward> reward);
    /// Null unless an item is shown.
    const GameLogic::PlayerReward* RewardItem() const { return _rewardItem.Get(); }

    Q_INVOKABLE void OnRewardClicked();

private:
    Vantor::Shared<const GameLogic::PlayerReward> _rewardItem;
};

/// The item that a slot asks for, with how many of it lie on the merge boards. Part of `GarageCleanupFillPanel`.
class GarageCleanupFillItemIndicator : public SkeletonInfoItemIndicator {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, highlight)

public:
    void SetIndicator(Vantor::Ptr<const GameLogic::ItemDefinition> item, int amountAvailable, int amountNeeded,
                      bool highlighted);
    void Clear();
};

} // namespace Client
