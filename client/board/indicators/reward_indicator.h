// The cell of a reward: an item or an icon, with its amount where that says something. `RewardCell` is its object.
#pragma once

#include "client/board/items/pooled_skeleton_ui_merge_item.h"
#include "client/ui/popups/menu_controller.h"
#include "engine/graphics/label.h"
#include "engine/graphics/picture.h"

namespace Client {

class IconLibrary;

class RewardIndicatorBase : public PooledSkeletonUiMergeItem {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Picture, image)
    ENGINE_REFERENCE(QQuickItem, visualsGroup)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, amountParent)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, amountLabel)
    ENGINE_PROPERTY(bool, showAmount, true)

public:
    void Setup(const GameLogic::PlayerReward& playerReward, const IconLibrary& iconLibrary);
    /// Holds both the item and the icon. The reward's flight starts here.
    QQuickItem* VisualsGroup() const { return _visualsGroup; }

protected:
    /// The item stays while the cell is hidden.
    void OnDisable() override {}
    void OnDestroy() override { DisposeSkeleton(); }
};

/// Adds the reward's name, and an item's level and info button.
class SkeletonRewardItemIndicator : public RewardIndicatorBase {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, nameLabel)
    ENGINE_PROPERTY(bool, showName, true)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, levelLabel)
    ENGINE_PROPERTY(bool, showLevel, true)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoImage)

public:
    void SetIndicator(Vantor::Shared<const GameLogic::PlayerReward> playerReward, const GameLogic::PlayerModel& player,
                      MenuController& menus, const IconLibrary& iconLibrary);
    const Vantor::Shared<const GameLogic::PlayerReward>& Reward() const { return _reward; }
    void Dispose() { DisposeSkeleton(); }

    Q_INVOKABLE void InfoButtonPressed();

private:
    Vantor::Shared<const GameLogic::PlayerReward> _reward;
    /// Empty for a reward of which there is no more to tell.
    Engine::Ref<MenuController> _menus;
};

} // namespace Client
