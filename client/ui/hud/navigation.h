// The HUD as the story, the tutorial and the popups see it: they show, hide and locate its buttons, and go to boards.
#pragma once

#include "engine/scene/geometry.h"
#include "logic/board/merge_board_id.h"

namespace Client {

class INavigationController {
public:
    virtual void SetToDoButtonVisible(bool visible) = 0;
    virtual void SetMergeGridShopButtonVisible(bool visible) = 0;
    virtual void SetGarageMergeGridButtonVisible(bool visible) = 0;
    virtual void SetMergeGridInventoryButtonVisible(bool visible) = 0;
    virtual void SetCodexButtonVisible(bool visible) = 0;

    // World positions for the tutorial hand, most of them a little above the button. The button must be in the scene.
    virtual Engine::Vector2 GetGarageMergeGridButtonPosition(bool applyOffset) const = 0;
    virtual Engine::Vector2 GetToDoButtonPosition() const = 0;
    virtual Engine::Vector2 GetPocketButtonPosition() const = 0;
    virtual Engine::Vector2 GetMergeGridBackButtonPosition() const = 0;
    virtual Engine::Vector2 GetCodexButtonPosition() const = 0;

    /// Closes all popups on the way. Ignores a board that does not exist, has ended or is shown already.
    virtual void TransitionToMergeBoard(GameLogic::PlayerModel& playerModel, GameLogic::MergeBoardId mergeBoardId,
                                        bool forceVisualRebuild) = 0;

    /// Takes effect in the next frame in which a board is shown.
    virtual void RecheckPocketItemIcon() = 0;
    virtual void RecheckShopRedDotIndicator() = 0;

    /// The house view's own elements.
    virtual void HideUi() = 0;
    virtual void RestoreUi() = 0;
    virtual void ShowDecorationSelectionButtonIfNeeded() = 0;
    /// Darkens the screen but for a round window at the world position; nothing where the HUD has no shade.
    virtual void ShowFocusShade(Engine::Vector2 position) = 0;
    virtual void HideFocusShade() = 0;

protected:
    ~INavigationController() = default;
};

} // namespace Client
