/*
 * Runs a two-pane popup: choosing a category fills the item list and slides the chains in, and
 * going back reverses the slide. PopulateContent and DisposeContent may run several times in the
 * popup's life, so _selectedCategory, _scrollPosition and _closeClicked carry over between them
 * and decide whether the chains are restored. _animating guards against a second selection or a
 * step back during a slide. Once the chains are visible, OnItemsVisible may start a dialogue about
 * claimable rewards, which Update ends as soon as the claimed count changes.
 */
#include "client/tasks_inbox/codex/codex_combined_popup.h"

#include "client/story/dialogue_runner.h"
#include "client/ui/texts/loc_man.h"
#include "engine/input/input.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/chains/codex_info.h"
#include "logic/board/chains/merge_chain_definition.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/story_element_info.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr const char* RewardIntroDialogue = "CodexRewardIntro01";

void SetInput(QQuickItem* container, bool on) {
    SetIgnoresPointer(container, !on);
}

// Moves only x. The current y is read again at each step, so a vertical change made during the
// tween is kept.
Tween TweenAnchoredX(QQuickItem* item, float to, const TweenOptions& options) {
    return TweenTo(
        item, [item] { return AnchoredPosition(item).x(); },
        [item](float x) { SetAnchoredPosition(item, {x, AnchoredPosition(item).y()}); }, to, Timing(options));
}

} // namespace

void CodexCombinedPopup::PopulateContent() {
    const CodexCategoryMenuState& state = MenuState();
    // The resting positions are read once, before any slide has moved the containers. Reading them
    // on a later opening could record a shifted pane as its home.
    if (!_initialized) {
        _codexCategoryContainerInitPosition = AnchoredPosition(_codexCategoryContainer);
        _codexItemContainerInitPosition = AnchoredPosition(_codexItemContainer);
        if (state.PlayerModel) _allMergeChains = Codex::AllListedChains(state.PlayerModel->Config());
        _initialized = true;
    }
    // A close leaves this flag set if it was raised after the last DisposeContent, so it is
    // honoured here as well.
    if (_closeClicked) ForgetSelection();

    _doesSupportHardwareBackButton = true;
    _codexCategoryList->Setup(
        [this](Ptr<const CodexCategoryInfo> category, bool instant) { OnCodexCategorySelected(category, instant); });

    if (state.PlayerModel) {
        const MergeChains everything = state.PlayerModel->Config().GetCodexMergeChains();
        const float fraction =
            std::clamp(Codex::CountDiscovered(everything, *state.PlayerModel->ProgressState).Fraction(), 0.0f, 1.0f);
        if (_codexTotalCountLabel) {
            // The cast cuts off the decimals, so a fraction of 0.995 shows as 99% and 100% needs
            // the full fraction.
            _codexTotalCountLabel->SetText(QStringLiteral("%1%").arg(static_cast<int>(fraction * 100)));
        }
        if (_codexTotalSlider) _codexTotalSlider->SetValue(fraction);
    }

    ResetLayout();

    // A selection that survived to this point means the popup was covered, not closed, so the
    // chains come back without a slide.
    if (_selectedCategory) {
        const Ptr<const CodexCategoryInfo> category = _selectedCategory;
        _doesSupportHardwareBackButton = false;
        // Read before the item list is emptied and filled again, so that SlideToChains can put the
        // content back where the player left it.
        _scrollPosition = AnchoredPosition(_codexItemList->Content());
        _closeClicked = false;
        // Besides emptying the lists, this clears _animating through KillTweens; otherwise
        // OnCodexCategorySelected could refuse the call below.
        DisposeContent();
        // Set again by OnCodexCategorySelected, and left null if that returns early for want of a
        // player model.
        _selectedCategory = nullptr;
        OnCodexCategorySelected(category, true);
    }
}

void CodexCombinedPopup::DisposeContent() {
    // Only a real close forgets the selection. When another popup merely covers this one, the flag
    // is false and PopulateContent can restore the chains.
    if (_closeClicked) ForgetSelection();
    KillTweens();
    _codexCategoryList->DestroyItems();
    _codexItemList->DestroyItems();
    ResetLayout();
}

void CodexCombinedPopup::ForgetSelection() {
    _selectedCategory = nullptr;
    _scrollPosition = {};
    _closeClicked = false;
}

void CodexCombinedPopup::KillTweens() {
    for (const Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    // Tweens that are killed can't be relied on to reach the callbacks that clear this flag, so it
    // is cleared here.
    _animating = false;
}

void CodexCombinedPopup::ResetLayout() {
    SetAnchoredPosition(_codexCategoryContainer, _codexCategoryContainerInitPosition);
    _codexCategoryContainer->setOpacity(1);
    SetInput(_codexCategoryContainer, true);
    SetAnchoredPosition(_codexItemContainer, _codexItemContainerInitPosition);
    _codexItemContainer->setOpacity(0);
    SetInput(_codexItemContainer, false);
}

void CodexCombinedPopup::OnCodexCategorySelected(Ptr<const CodexCategoryInfo> category, bool instant) {
    if (!category || _animating) return;
    const CodexCategoryMenuState& own = MenuState();
    if (!own.PlayerModel) return;

    _selectedCategory = category;
    CodexMenuState state;
    // Copies the shared base part of the popup's state; only the category has to be added for the
    // item list.
    static_cast<CodexCategoryMenuState&>(state) = own;
    state.Category = category;
    const MergeChains chains = Codex::ChainsIn(own.PlayerModel->Config(), *category);
    _codexItemList->Setup(state, chains);

    const CodexCount count = Codex::CountDiscovered(chains, *own.PlayerModel->ProgressState);
    if (_codexCategoryCountLabel) {
        _codexCategoryCountLabel->SetText(QStringLiteral("%1/%2").arg(count.Discovered).arg(count.Total));
    }
    if (_codexCategorySlider) _codexCategorySlider->SetValue(count.Fraction());
    SlideToChains(instant);
}

void CodexCombinedPopup::SlideToChains(bool instant) {
    // Each pane moves left by its own width. An item pane that rests at x 900 and is 900 wide ends
    // at 0.
    const float categoryTarget = _codexCategoryContainerInitPosition.x() - SizeOf(_codexCategoryContainer).x();
    const float itemTarget = _codexItemContainerInitPosition.x() - SizeOf(_codexItemContainer).x();
    if (instant) {
        SetAnchoredPosition(_codexCategoryContainer, {categoryTarget, _codexCategoryContainerInitPosition.y()});
        _codexCategoryContainer->setOpacity(0);
        SetInput(_codexCategoryContainer, false);
        SetAnchoredPosition(_codexItemContainer, {itemTarget, _codexItemContainerInitPosition.y()});
        _codexItemContainer->setOpacity(1);
        SetInput(_codexItemContainer, true);
        _animating = false;
        // Comes after OnCodexCategorySelected has set up the list, so the saved offset applies to
        // the new rows.
        SetAnchoredPosition(_codexItemList->Content(), _scrollPosition);
        OnItemsVisible();
        return;
    }

    _animating = true;
    KillTweens();
    // KillTweens has just cleared the flag, so it must be set again for the new slide.
    _animating = true;
    // Both panes ignore the pointer during the slide; the item pane gets its input back when its
    // own movement ends.
    SetInput(_codexCategoryContainer, false);
    SetInput(_codexItemContainer, false);
    // A category chosen by hand starts at its first chain; only the instant path restores a saved
    // offset.
    _codexItemList->ScrollToItem(0, true);
    _tweens.push_back(TweenAnchoredX(_codexCategoryContainer, categoryTarget, _tweenOptions).OnComplete([this] {
        _animating = false;
        // From here the back key belongs to Update, which returns to the categories.
        _doesSupportHardwareBackButton = false;
        OnItemsVisible();
    }));
    _tweens.push_back(TweenOpacity(_codexCategoryContainer, 0, Timing(_tweenOptions)));
    _tweens.push_back(TweenAnchoredX(_codexItemContainer, itemTarget, _tweenOptions).OnComplete([this] {
        SetInput(_codexItemContainer, true);
    }));
    _tweens.push_back(TweenOpacity(_codexItemContainer, 1, Timing(_tweenOptions)));
}

void CodexCombinedPopup::BackMenuButton() {
    if (_animating || !_selectedCategory) return;
    if (Menus().RefusesClick(this)) return;
    SlideToCategories();
}

void CodexCombinedPopup::SlideToCategories() {
    // Discoveries and claims may have changed since the categories were last shown, so they are
    // refreshed before sliding into view.
    _codexCategoryList->RefreshItems();
    KillTweens();
    _animating = true;
    SetInput(_codexCategoryContainer, false);
    SetInput(_codexItemContainer, false);
    _tweens.push_back(TweenAnchoredX(_codexCategoryContainer, _codexCategoryContainerInitPosition.x(), _tweenOptions)
                          .OnComplete([this] {
                              SetInput(_codexCategoryContainer, true);
                              _doesSupportHardwareBackButton = true;
                              // Kept until the slide ends. Until then _animating stops
                              // BackMenuButton and Update from starting the same slide again.
                              _selectedCategory = nullptr;
                              _animating = false;
                          }));
    _tweens.push_back(TweenOpacity(_codexCategoryContainer, 1, Timing(_tweenOptions)));
    _tweens.push_back(
        TweenAnchoredX(_codexItemContainer, _codexItemContainerInitPosition.x(), _tweenOptions).OnComplete([this] {
            // The rows are destroyed only after the pane has moved away, so they remain visible
            // while it slides out.
            _codexItemList->DestroyItems();
        }));
    _tweens.push_back(TweenOpacity(_codexItemContainer, 0, Timing(_tweenOptions)));
}

void CodexCombinedPopup::OnItemsVisible() {
    const Ptr<PlayerModel> player = MenuState().PlayerModel;
    if (!player) return;
    // The dialogue is an introduction: one claimed completion reward is enough to stop it for
    // good, while claims of single items don't count here.
    if (player->ProgressState->GetClaimedItemDiscoveryCompletionRewardCount() != 0) return;
    if (!CodexMenuState::IsAnyChainHighlighted(_allMergeChains, *player->ProgressState)) return;

    const StoryElementInfo* element =
        player->Config().StoryElements.TryGetValue(StoryDefinitionId::FromString(RewardIntroDialogue));
    if (!element || !DialogueRunner::Instance()) return;
    DialogueRunner::Instance()->StartPlaybackOf(*element, 0);
    _rewardPromptStarted = true;
    // The baseline for Update: any other count means that a reward was claimed while the dialogue
    // was playing.
    _claimedWhenPrompted = ClaimedRewards();
}

int CodexCombinedPopup::ClaimedRewards() const {
    const Ptr<PlayerModel> player = MenuState().PlayerModel;
    // No real count is negative, so losing the player model also differs from the baseline and
    // ends the prompt.
    if (!player) return -1;
    const ProgressState& progress = *player->ProgressState;
    int claimed = 0;
    // Adds one for a claimed completion reward and one for each claimed level. A chain of five
    // levels with two claimed and its completion reward open adds 2.
    for (const Ptr<const MergeChainDefinition>& chain : _allMergeChains) {
        claimed += progress.IsItemDiscoveryCompletionRewardClaimed(chain->ConfigKey) ? 1 : 0;
        for (int32_t index = 0; index < chain->Length(); ++index)
            claimed +=
                progress.IsItemDiscoveryRewardClaimed(chain->PrimaryChain[static_cast<size_t>(index)]->FirstType()) ? 1
                                                                                                                    : 0;
    }
    return claimed;
}

void CodexCombinedPopup::EndRewardPrompt() {
    _rewardPromptStarted = false;
    if (auto* runner = DialogueRunner::Instance()) runner->EndIfPlaying(RewardIntroDialogue);
}

void CodexCombinedPopup::CloseMenuButton() {
    if (_rewardPromptStarted) EndRewardPrompt();
    // During a menu transition the click is passed on without marking a close, so the selection
    // isn't forgotten.
    if (Menus().IsInTransition()) return PopupSection::CloseMenuButton();
    // Set before the base call, so that a DisposeContent run by the close already sees it.
    _closeClicked = true;
    PopupSection::CloseMenuButton();
}

void CodexCombinedPopup::NegativeActionDone() {
    if (_rewardPromptStarted) EndRewardPrompt();
    // Follows the same rule as CloseMenuButton: no close is marked while menus are in transition.
    if (!Menus().IsInTransition()) _closeClicked = true;
    PopupSection::NegativeActionDone();
}

void CodexCombinedPopup::Update() {
    // The prompt speaks of the find that shines, and ends once a find has been claimed.
    if (_rewardPromptStarted && ClaimedRewards() != _claimedWhenPrompted) EndRewardPrompt();
    if (!_selectedCategory || !Input::BackKeyPressed()) return;
    // Also covers a press during the slide to the chains, when a category is already selected but
    // the flag is still true.
    _doesSupportHardwareBackButton = false;
    if (!Menus().IsInTransition() && !_animating) SlideToCategories();
}

} // namespace Client
