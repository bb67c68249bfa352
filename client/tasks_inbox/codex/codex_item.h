// One chain in the codex: its levels in rows of four, each showing its item once discovered or the discovery reward
// that waits for it, and below them the reward for discovering the whole chain, or what the chain is about once that
// reward has been claimed.
#pragma once

#include <optional>

#include "client/board/indicators/reward_indicator.h"
#include "client/tasks_inbox/codex/codex_menu_state.h"
#include "client/ui/buttons/tweened_button.h"
#include "engine/graphics/label.h"

namespace Client {

class CodexItemList;
class SkeletonCodexItemIndicator;

class CodexItem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, text)
    ENGINE_REFERENCE(QQuickItem, itemParent)
    ENGINE_REFERENCE(Engine::Template, chainCell)
    ENGINE_REFERENCE(QQuickItem, bottomContainer)
    ENGINE_REFERENCE(QQuickItem, completionRewardContainer)
    ENGINE_REFERENCE(Client::SkeletonRewardItemIndicator, completionReward)
    /// Says what the reward is for while levels are missing, and that the chain is whole once they are all found.
    ENGINE_REFERENCE(Engine::Label, completionRewardLabel)
    ENGINE_REFERENCE(Client::TweenedButton, completionRewardClaimButton)
    ENGINE_REFERENCE(QQuickItem, descriptionContainer)
    ENGINE_REFERENCE(Engine::Label, descriptionLabel)
    /// Shown while the chain-completed animation plays.
    ENGINE_REFERENCE(QQuickItem, celebration)
    ENGINE_PROPERTY(float, celebrationSeconds, 0.9f)

public:
    static constexpr int CellsPerLine = 4;

    /// (Re)builds the row.
    void Setup(CodexItemList& list, const CodexMenuState& menuState,
               Vantor::Ptr<const GameLogic::MergeChainDefinition> mergeChain);
    /// In layout units, from the config alone.
    static int GetPreferredHeight(const GameLogic::MergeChainDefinition& mergeChain);

    Q_INVOKABLE void OnClickCompletionReward();
    void OnChainCompletionAnimationFinished();

    Vantor::Ptr<const GameLogic::MergeChainDefinition> MergeChain() const { return _mergeChainDefinition; }

private:
    void Rebuild();
    void OnClickItem(const GameLogic::MergeChainDefinition& chain, const GameLogic::ItemDefinition& item,
                     SkeletonCodexItemIndicator& cell);
    void RecycleCells();
    QQuickItem* TakeCell();
    void RefreshDescription();
    void ResetAnimation();

    Engine::Ref<CodexItemList> _list;
    std::optional<CodexMenuState> _codexMenuState;
    Vantor::Ptr<const GameLogic::MergeChainDefinition> _mergeChainDefinition;
    Engine::Tween _celebrationTween;
};

} // namespace Client
