// The cells of the codex: one level of a chain (`CodexItemCell`), and the picture of a category.
#pragma once

#include "client/board/indicators/reward_hint.h"
#include "client/board/indicators/skeleton_info_item_indicator.h"
#include "client/ui/items/item_indicator.h"

namespace GameLogic {
struct CodexCategoryInfo;
}

namespace Client {

class SkeletonCodexItemIndicator : public SkeletonInfoItemIndicator {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, indexLabel)
    ENGINE_REFERENCE(QQuickItem, undiscovered)
    ENGINE_REFERENCE(QQuickItem, highlight)
    ENGINE_REFERENCE(QQuickItem, nextItemArrow)
    ENGINE_REFERENCE(Client::RewardHint, rewardHint)
    ENGINE_REFERENCE(Client::ItemIndicator, rewardIndicator)

public:
    /// A discovered item stays behind its reward until that is claimed.
    void SetIndicator(const GameLogic::MergeChainDefinition& mergeChain,
                      const GameLogic::ItemDefinition& itemDefinition, ViewAction viewAction, int index,
                      bool showNextItemArrow);
    /// Works whatever the cell shows.
    void InfoButtonPressed() override;

private:
    Vantor::Ptr<const GameLogic::ItemDefinition> _overrideItemDefinition;
    ViewAction _overrideViewCallback;
};

class SkeletonCodexCategoryIndicator : public SkeletonInfoItemIndicator {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An undiscovered category shows the silhouette of its item.
    void SetIndicator(const GameLogic::CodexCategoryInfo& category, bool isDiscovered);
};

} // namespace Client
