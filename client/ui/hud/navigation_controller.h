// The buttons around the screen, and the ways between the house view and the boards. It keeps no note of which view is
// shown: it asks the board. `Hud` is its object; a scene may leave out every button but those that the boards need.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "client/app/pools/object_pool_extensions.h"
#include "client/app/singleton.h"
#include "client/map/vellmoor_ui.h"
#include "client/ui/buttons/tweened_button.h"
#include "client/ui/hud/item_inventory_effect.h"
#include "client/ui/hud/navigation.h"
#include "client/ui/hud/red_dot_indicator.h"
#include "client/ui/popups/menu_status.h"
#include "client/ui/popups/overlay.h"
#include "client/ui/popups/screen_navigation.h"
#include "logic/board/item_type.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class NavigationController : public SceneBoundSingleton<NavigationController>,
                             public INavigationController,
                             public IScreenNavigation {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, allButtonsParent)
    ENGINE_REFERENCE(QQuickItem, titleBar)
    ENGINE_REFERENCE(Client::VellmoorUi, vellmoorUi)
    ENGINE_OPTIONAL_REFERENCE(Client::Overlay, overlay)

    // In the house view.
    ENGINE_REFERENCE(Client::TweenedButton, garageMergeGridButton)
    ENGINE_REFERENCE(Client::TweenedButton, maintenanceUpcomingButton)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, timedEventMergeGridButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, timedEventTimeLeftText)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, decorationButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, dailyTasksButtonNew)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, codexButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, settingsRedDotIndicator)

    // On a board.
    ENGINE_REFERENCE(Client::TweenedButton, backButton)
    ENGINE_REFERENCE(QQuickItem, pocketButtonGroup)
    ENGINE_REFERENCE(QQuickItem, pocketButtonItemGroup)
    ENGINE_REFERENCE(Client::TweenedButton, mergeGridInventoryButton)
    ENGINE_REFERENCE(Client::ItemInventoryEffect, itemInventoryEffect)
    /// How far the inventory's drop area reaches from the middle of its button, in button sizes.
    ENGINE_PROPERTY(float, nearButtonMultiplier, 0.6f)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, mergeGridShopButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, shopRedDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, adventureGoalsButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, eventLevelText)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, eventBoardTimedEventTimeLeftText)

    // In both.
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, toDoButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, todoRedDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotNumberIndicator, redDotNumberIndicator)

public:
    // Between the views (navigation_controller.cpp)

    bool BoardIsVisible() const override;
    /// False while a popup is open, and unless the board is wholly hidden.
    static bool AllowMergeBoardTransition();
    void TransitionToMergeBoard(GameLogic::PlayerModel& playerModel, GameLogic::MergeBoardId mergeBoardId,
                                bool forceVisualRebuild) override;
    Q_INVOKABLE void TransitionFromMergeGrid() override;
    Q_INVOKABLE void TransitionToGarage();
    /// The legacy story event's board. An event whose time has run out goes on to its rewards instead.
    Q_INVOKABLE void TransitionToEventBoard();
    /// "Garage" or "Event".
    void TransitionToBoard(std::string_view boardType);

    // The taps that open popups.
    Q_INVOKABLE void MergeGridInventoryButtonTapped();
    Q_INVOKABLE void MaintenanceButtonTapped();

    void SetSupportMessageWaiting(bool waiting) { _supportMessageWaiting = waiting; }
    bool IsSupportMessageWaiting() const { return _supportMessageWaiting; }

    // What is shown where (navigation_buttons.cpp). A button grows in, and vanishes at once.

    /// The board calls these when it becomes playable, and when it has stopped on the way to the house view.
    void ShowBoardLayout(bool boardHasInventory);
    void ShowHouseLayout(bool leftLegacyEventBoard);

    void SetGarageMergeGridButtonVisible(bool visible) override;
    void SetBackButtonVisible(bool visible);
    void SetToDoButtonVisible(bool visible) override;
    void SetMergeGridShopButtonVisible(bool visible) override;
    void SetCodexButtonVisible(bool visible) override;
    void SetAdventureGoalButtonVisible(bool visible);
    void SetTimedEventMergeGridButtonVisible(bool visible);
    void ShowTimedEventMergeButtonIfNeeded();
    void SetDecorationSelectionButtonVisible(bool visible);
    void ShowDecorationSelectionButtonIfNeeded() override;
    /// Stays off for a player who has no daily tasks.
    void SetDailyTasksButtonVisible(bool requested);

    void HideUi() override { _vellmoorUi->Hide(); }
    void RestoreUi() override { _vellmoorUi->Show(); }
    void HideAllNavigationElements() override;
    void ShowHiddenNavigationElements();
    void HideNavigationElementsForDecorationPreview();
    void ShowHiddenNavigationElementsForDecorationPreview();
    void ShowOverlay(const QColor& color);
    void HideOverlay();

    Engine::Vector2 GetGarageMergeGridButtonPosition(bool applyOffset) const override;
    Engine::Vector2 GetToDoButtonPosition() const override;
    Engine::Vector2 GetPocketButtonPosition() const override;
    Engine::Vector2 GetMergeGridBackButtonPosition() const override;
    Engine::Vector2 GetCodexButtonPosition() const override;

    // Badges and timers (navigation_badges.cpp)

    /// May switch the shop's dot on, and never off.
    void OffersRotated();
    void RecheckShopRedDotIndicator() override;
    /// Only the dot follows: it tells of a suggested update until the settings have been opened.
    void SetSettingsButtonVisible(bool visible);
    void NoteThatSettingsWereOpened();
    void RecheckMaintenanceButtonVisibility();

    // The pocket and the inventory's drop area (navigation_pocket.cpp)

    /// Whether this view allows the button. It is only shown while something is in the pocket.
    void SetPocketButtonVisibility(bool isVisible);
    void RecheckPocketItemIcon() override { _recheckPocketItemIcon = true; }
    MenuStatus PocketButtonStatus() const { return _pocketButtonStatus; }
    Q_INVOKABLE void PocketButtonTapped();

    void SetMergeGridInventoryButtonVisible(bool visible) override;
    /// The border is outside. Nothing is near a button that has never been shown.
    bool IsNearInventoryButton(Engine::Vector2 screenPosition) const;
    float GetBottomPositionOfInventoryButton() const;
    void StartInventoryButtonEffect() { _itemInventoryEffect->Show(); }
    void StopInventoryButtonEffect() { _itemInventoryEffect->Hide(); }
    void ShowItemAddedIntoInventoryEffect() { _itemInventoryEffect->AddItem(); }

protected:
    void Start() override;
    void Update() override;

private:
    static GameLogic::PlayerModel& Player();
    static bool PopupIsOpen();
    static void PlayClick();
    static void SetShown(TweenedButton* button, bool shown);
    static void SetActiveIfPresent(QQuickItem* object, bool active);

    void Subscribe();
    void ShowStartLayout();

    void UpdateToDoBadges(const GameLogic::PlayerModel& player);
    void UpdateEventTimers();
    void OnMaintenanceModeChanged();
    bool ShouldShopRedDotIndicatorBeOn() const;
    void SetShopRedDotIndicator(bool on);

    static const GameLogic::ItemDefinition* FirstItemInPocket();
    void FollowPocket();
    void RecheckPocketButtonVisibility();
    void UpdateIconOfPocketButton(const GameLogic::ItemDefinition* item);
    void SetPocketButtonGroupState(bool enabled);

    std::unique_ptr<ILoanedGameObject> _pocketItemIcon;
    /// The borrowed view. Kept at its full size, whatever the animations of a pooled item do to it.
    Engine::Ref<QQuickItem> _pocketItemView;
    GameLogic::ItemType _pocketItemType = GameLogic::ItemType::None;
    MenuStatus _pocketButtonStatus = MenuStatus::Initializing;
    /// What the group is, or is on its way to being.
    bool _pocketButtonGroupEnabled = false;
    Engine::Tween _pocketButtonTween;
    bool _pocketButtonShouldBeVisibleInThisMenu = false;
    bool _recheckPocketItemIcon = false;
    bool _inventoryButtonWasShown = false;

    bool _isShopButtonUsable = false;
    bool _isMaintenanceButtonVisible = false;
    bool _hasOpenedSettings = false;
    bool _supportMessageWaiting = false;
    Vantor::Subscriptions _subscriptions;
};

} // namespace Client
