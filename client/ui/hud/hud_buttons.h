// The buttons around the screen, and which of them each view shows. A button grows in when it is shown and vanishes at
// once when it is hidden; some take their texts along. The tutorial's hand and the reward flights ask where they are.
#pragma once

#include "client/map/vellmoor_ui.h"
#include "client/ui/hud/hud_badges.h"
#include "client/ui/hud/hud_pocket.h"
#include "client/ui/hud/inventory_drop_area.h"
#include "client/ui/popups/overlay.h"

namespace GameLogic {
class PlayerModel;
}

namespace Client {

class HudButtons {
public:
    /// The navigation's settings that the buttons use. The optional ones may be left out of a scene.
    struct Scene {
        const Engine::Ref<QQuickItem>& allButtonsParent;
        const Engine::Ref<QQuickItem>& titleBar;
        const Engine::Ref<VellmoorUi>& vellmoorUi;
        const Engine::Ref<Overlay>& overlay;
        const Engine::Ref<TweenedButton>& garageMergeGridButton;
        const Engine::Ref<TweenedButton>& timedEventMergeGridButton;
        const Engine::Ref<Engine::Label>& timedEventTimeLeftText;
        const Engine::Ref<TweenedButton>& decorationButton;
        const Engine::Ref<QQuickItem>& codexButton;
        const Engine::Ref<TweenedButton>& backButton;
        const Engine::Ref<QQuickItem>& pocketButtonGroup;
        const Engine::Ref<TweenedButton>& adventureGoalsButton;
        const Engine::Ref<Engine::Label>& eventLevelText;
        const Engine::Ref<Engine::Label>& eventBoardTimedEventTimeLeftText;
        const Engine::Ref<TweenedButton>& toDoButton;
        const Engine::Ref<RedDotNumberIndicator>& redDotNumberIndicator;
    };

    /// A layout also sets what the badges, the pocket and the inventory button show.
    HudButtons(const Scene& scene, HudBadges& badges, HudPocket& pocket, InventoryDropArea& inventory)
        : _scene(scene), _badges(badges), _pocket(pocket), _inventory(inventory) {}

    /// Lets the texts beside the story event's buttons go when the buttons have shrunk away.
    void FollowButtonsWithTheirTexts(QObject& owner);

    void ShowStartLayout();
    void ShowBoardLayout(bool boardHasInventory);
    void ShowHouseLayout(bool leftStoryEventBoard);

    void SetGarageMergeGridButtonVisible(bool visible);
    void SetBackButtonVisible(bool visible);
    /// The to-do counter is allowed only while its button is shown.
    void SetToDoButtonVisible(bool visible);
    void SetCodexButtonVisible(bool visible);
    void SetAdventureGoalButtonVisible(bool visible);
    void SetTimedEventMergeGridButtonVisible(bool visible);
    void ShowTimedEventMergeButtonIfNeeded();
    /// Shows or hides the button outright: a decoration that the player gains later leaves it as it is.
    void SetDecorationSelectionButtonVisible(bool visible);
    /// Shows the button while the player owns any decoration, and keeps it so as his decorations change.
    void ShowDecorationSelectionButtonIfNeeded();
    /// Where the view offers the button, the first decoration brings it in at once.
    void DecorationsChanged();

    void HideUi() { _scene.vellmoorUi->Hide(); }
    void RestoreUi() { _scene.vellmoorUi->Show(); }
    void HideAllNavigationElements();
    void ShowHiddenNavigationElements();
    void HideNavigationElementsForDecorationPreview();
    void ShowHiddenNavigationElementsForDecorationPreview();
    void ShowOverlay(const QColor& color);
    void HideOverlay();

    Engine::Vector2 GetGarageMergeGridButtonPosition(bool applyOffset) const;
    Engine::Vector2 GetToDoButtonPosition() const;
    Engine::Vector2 GetPocketButtonPosition() const;
    Engine::Vector2 GetMergeGridBackButtonPosition() const;
    Engine::Vector2 GetCodexButtonPosition() const;

    /// Grows the button in, or hides it at once; nothing for a button that the scene leaves out.
    static void SetShown(TweenedButton* button, bool shown);
    static void SetActiveIfPresent(QQuickItem* object, bool active);

private:
    Scene _scene;
    HudBadges& _badges;
    HudPocket& _pocket;
    InventoryDropArea& _inventory;
    /// The view offers the decoration button to a player who owns a decoration: the house view does, a board and the
    /// decoration preview do not.
    bool _decorationButtonOffered = false;
};

} // namespace Client
