// The codex in one popup: the categories, and the chains of the chosen one sliding in from the right. The back control
// and the back key return from the chains to the categories; closing starts the next opening at the categories, while
// a popup opened over the chains (an item's information) brings the player back to the same chains at the same place.
#pragma once

#include <vector>

#include "client/tasks_inbox/codex/codex_category_list.h"
#include "client/tasks_inbox/codex/codex_item_list.h"
#include "client/ui/popups/popup_base.h"
#include "engine/tween/easing.h"

namespace Client {

class CodexCombinedPopup : public PopupBase<CodexCategoryMenuState> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, codexTotalCountLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Slider, codexTotalSlider)
    ENGINE_REFERENCE(QQuickItem, codexCategoryContainer)
    ENGINE_REFERENCE(Client::CodexCategoryList, codexCategoryList)
    ENGINE_REFERENCE(QQuickItem, codexItemContainer)
    ENGINE_REFERENCE(Client::CodexItemList, codexItemList)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, codexCategoryCountLabel)
    ENGINE_OPTIONAL_REFERENCE(Engine::Slider, codexCategorySlider)
    ENGINE_PROPERTY(Engine::TweenOptions, tweenOptions)

public:
    bool DoesSupportHardwareBackButton() const override { return _doesSupportHardwareBackButton; }

    void OnCodexCategorySelected(Vantor::Ptr<const GameLogic::CodexCategoryInfo> category, bool instant);
    Q_INVOKABLE void BackMenuButton();
    Q_INVOKABLE void CloseMenuButton() override;
    Q_INVOKABLE void NegativeActionDone() override;

    Vantor::Ptr<const GameLogic::CodexCategoryInfo> SelectedCategory() const { return _selectedCategory; }
    bool IsAnimating() const { return _animating; }

protected:
    void PopulateContent() override;
    void DisposeContent() override;
    void Update() override;

private:
    void ForgetSelection();
    void ResetLayout();
    void SlideToChains(bool instant);
    void SlideToCategories();
    void OnItemsVisible();
    void EndRewardPrompt();
    /// The codex's rewards that the player has claimed, of every listed chain.
    int ClaimedRewards() const;
    void KillTweens();

    Engine::Vector2 _codexCategoryContainerInitPosition;
    Engine::Vector2 _codexItemContainerInitPosition;
    std::vector<Engine::Tween> _tweens;
    bool _doesSupportHardwareBackButton = true;
    bool _animating = false;
    bool _initialized = false;
    bool _closeClicked = false;
    bool _rewardPromptStarted = false;
    int _claimedWhenPrompted = 0;
    Vantor::Ptr<const GameLogic::CodexCategoryInfo> _selectedCategory;
    Engine::Vector2 _scrollPosition;
    MergeChains _allMergeChains;
};

} // namespace Client
