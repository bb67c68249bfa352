// The HUD as the screens see it: the ways between the house view and the boards, the buttons that they show, hide and
// locate, and the inventory's drop area on a board. The HUD itself lies above the screens that it shows; its
// `NavigationController` is the one `Hud` of a scene, and a scene without the HUD has none.
#pragma once

#include <functional>
#include <string_view>

#include "client/app/singleton.h"
#include "client/ui/popups/screen_navigation.h"
#include "engine/scene/geometry.h"
#include "logic/board/merge_board_id.h"

class QColor;

namespace Client {

/// The part of the HUD that the story's table drives: it shows, hides and locates buttons, and goes to boards.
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

class Hud : public SceneBoundSingleton<Hud>, public INavigationController, public IScreenNavigation {
public:
    // Between the views

    /// False while a popup is open, and unless the board is wholly hidden.
    virtual bool AllowMergeBoardTransition() const = 0;
    /// Runs `then` once the house view is in sight: at once when no board is shown, else after the shown board has
    /// gone the way that the back button takes. A board that is still coming or going runs nothing.
    virtual void ShowHouseViewThen(std::function<void()> then) = 0;
    /// "Garage" or "Event".
    virtual void TransitionToBoard(std::string_view boardType) = 0;

    // What is shown where

    /// The board calls these when it becomes playable, and when it has stopped on the way to the house view.
    virtual void ShowBoardLayout(bool boardHasInventory) = 0;
    virtual void ShowHouseLayout(bool leftStoryEventBoard) = 0;
    virtual void SetAdventureGoalButtonVisible(bool visible) = 0;
    virtual void ShowTimedEventMergeButtonIfNeeded() = 0;
    virtual void ShowHiddenNavigationElements() = 0;
    virtual void HideNavigationElementsForDecorationPreview() = 0;
    virtual void ShowHiddenNavigationElementsForDecorationPreview() = 0;
    virtual void ShowOverlay(const QColor& color) = 0;
    virtual void HideOverlay() = 0;
    /// The to-do list's feature is on, and the story has unfolded its button: during the tutorial it stays away, even
    /// when the HUD is laid out anew.
    static bool ToDoButtonUnfolded(const GameLogic::PlayerModel& player);

    // Badges

    virtual void NoteThatSettingsWereOpened() = 0;
    void SetSupportMessageWaiting(bool waiting) { _supportMessageWaiting = waiting; }
    bool IsSupportMessageWaiting() const { return _supportMessageWaiting; }

    // The pocket and the inventory's drop area

    /// Whether this view allows the pocket button. It is only shown while something is in the pocket.
    virtual void SetPocketButtonVisibility(bool isVisible) = 0;
    virtual bool IsNearInventoryButton(Engine::Vector2 screenPosition) const = 0;
    virtual float GetBottomPositionOfInventoryButton() const = 0;
    virtual void StartInventoryButtonEffect() = 0;
    virtual void StopInventoryButtonEffect() = 0;
    virtual void ShowItemAddedIntoInventoryEffect() = 0;

private:
    bool _supportMessageWaiting = false;
};

} // namespace Client
