// The buttons around the screen, and the ways between the house view and the boards: the scene's `Hud`, which is
// what the screens see of it. It keeps no note of which view is shown: it asks the board. Hud.qml holds it; a scene
// may leave out every button but those that the boards need.
// It leads the player between the views itself, and hands the rest to its parts: the buttons and the layouts of the
// views, the badges, the pocket button, and the inventory's drop area.
#pragma once

#include <functional>
#include <string_view>

#include "client/events/cleanup/garage_cleanup_event_button_group.h"
#include "client/events/hud/board_event_button_group.h"
#include "client/events/hud/event_currency_group.h"
#include "client/events/hud/shop_event_button_group.h"
#include "client/story/tutorial/focus_shade.h"
#include "client/ui/hud/hud_buttons.h"
#include "client/ui/navigation/hud.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class NavigationController : public Hud {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, allButtonsParent)
    ENGINE_REFERENCE(QQuickItem, titleBar)
    ENGINE_REFERENCE(Client::VellmoorUi, vellmoorUi)
    ENGINE_OPTIONAL_REFERENCE(Client::Overlay, overlay)
    ENGINE_OPTIONAL_REFERENCE(Client::FocusShade, focusShade)

    // In the house view.
    ENGINE_REFERENCE(Client::TweenedButton, garageMergeGridButton)
    ENGINE_REFERENCE(Client::TweenedButton, maintenanceUpcomingButton)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, timedEventMergeGridButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, timedEventTimeLeftText)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, decorationButton)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, specialOffersButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, dailyTasksButtonNew)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, codexButton)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, settingsButton)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, inboxButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, settingsRedDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::BoardEventButtonGroup, boardEventButtonGroup)
    ENGINE_OPTIONAL_REFERENCE(Client::ShopEventButtonGroup, shopEventButtonGroup)
    ENGINE_OPTIONAL_REFERENCE(Client::GarageCleanupEventButtonGroup, garageCleanupEventButtonGroup)

    // On a board.
    ENGINE_REFERENCE(Client::TweenedButton, backButton)
    ENGINE_REFERENCE(QQuickItem, pocketButtonGroup)
    ENGINE_REFERENCE(QQuickItem, pocketButtonItemGroup)
    ENGINE_REFERENCE(Client::TweenedButton, mergeGridInventoryButton)
    ENGINE_REFERENCE(Client::ItemInventoryEffect, itemInventoryEffect)
    /// How far the inventory's drop area reaches from the middle of its button, in button sizes.
    ENGINE_PROPERTY(double, nearButtonMultiplier, 0.6)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, mergeGridShopButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, shopRedDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, adventureGoalsButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, eventLevelText)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, eventBoardTimedEventTimeLeftText)
    /// Shows the currency of the board event whose board is shown.
    ENGINE_OPTIONAL_REFERENCE(Client::EventCurrencyGroup, eventCurrencyGroup)

    // In both.
    ENGINE_OPTIONAL_REFERENCE(Client::TweenedButton, toDoButton)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, todoRedDotIndicator)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotNumberIndicator, redDotNumberIndicator)

public:
    /// Null unless one is awake.
    static NavigationController* Instance() { return qobject_cast<NavigationController*>(Hud::Instance()); }

    // Between the views

    bool BoardIsVisible() const override;
    bool AllowMergeBoardTransition() const override;
    void TransitionToMergeBoard(GameLogic::PlayerModel& playerModel, GameLogic::MergeBoardId mergeBoardId,
                                bool forceVisualRebuild) override;
    Q_INVOKABLE void TransitionFromMergeGrid() override;
    void ShowHouseViewThen(std::function<void()> then) override;
    Q_INVOKABLE void TransitionToGarage();
    /// The story event's board. An event whose time has run out goes on to its rewards instead.
    Q_INVOKABLE void TransitionToEventBoard();
    void TransitionToBoard(std::string_view boardType) override;

    // The taps of the buttons that lead to other screens. Those screens say what the taps do (hud_button_taps.h).
    Q_INVOKABLE void MergeGridInventoryButtonTapped();
    Q_INVOKABLE void MaintenanceButtonTapped();
    Q_INVOKABLE void PocketButtonTapped();
    Q_INVOKABLE void ToDoButtonTapped();
    Q_INVOKABLE void DecorationSelectionButtonClicked();
    Q_INVOKABLE void CodexButtonTapped();
    Q_INVOKABLE void DailyTasksButtonTapped();
    Q_INVOKABLE void SettingsButtonTapped();
    /// Only while no popup is open. It switches the shop's dot off.
    Q_INVOKABLE void MergeGridShopButtonTapped();
    Q_INVOKABLE void SpecialOffersButtonTapped();
    Q_INVOKABLE void InboxButtonTapped();

    // What is shown where

    void ShowBoardLayout(bool boardHasInventory) override;
    void ShowHouseLayout(bool leftStoryEventBoard) override;

    void SetGarageMergeGridButtonVisible(bool visible) override { _buttons.SetGarageMergeGridButtonVisible(visible); }
    void SetBackButtonVisible(bool visible) { _buttons.SetBackButtonVisible(visible); }
    void SetToDoButtonVisible(bool visible) override { _buttons.SetToDoButtonVisible(visible); }
    void SetCodexButtonVisible(bool visible) override { _buttons.SetCodexButtonVisible(visible); }
    void SetAdventureGoalButtonVisible(bool visible) override { _buttons.SetAdventureGoalButtonVisible(visible); }
    void SetTimedEventMergeGridButtonVisible(bool visible) { _buttons.SetTimedEventMergeGridButtonVisible(visible); }
    void ShowTimedEventMergeButtonIfNeeded() override { _buttons.ShowTimedEventMergeButtonIfNeeded(); }
    void SetDecorationSelectionButtonVisible(bool visible) { _buttons.SetDecorationSelectionButtonVisible(visible); }
    void ShowDecorationSelectionButtonIfNeeded() override { _buttons.ShowDecorationSelectionButtonIfNeeded(); }

    void HideUi() override { _buttons.HideUi(); }
    void RestoreUi() override { _buttons.RestoreUi(); }
    void HideAllNavigationElements() override { _buttons.HideAllNavigationElements(); }
    /// The estate's plan fades away from either step.
    bool LeaveHouseMapView() override;
    void ShowHiddenNavigationElements() override { _buttons.ShowHiddenNavigationElements(); }
    void HideNavigationElementsForDecorationPreview() override {
        _buttons.HideNavigationElementsForDecorationPreview();
    }
    void ShowHiddenNavigationElementsForDecorationPreview() override {
        _buttons.ShowHiddenNavigationElementsForDecorationPreview();
    }
    void ShowOverlay(const QColor& color) override { _buttons.ShowOverlay(color); }
    void HideOverlay() override { _buttons.HideOverlay(); }
    void ShowFocusShade(Engine::Vector2 position) override {
        if (_focusShade) _focusShade->ShowAtPosition(position);
    }
    void HideFocusShade() override {
        if (_focusShade) _focusShade->Hide();
    }

    Engine::Vector2 GetGarageMergeGridButtonPosition(bool applyOffset) const override {
        return _buttons.GetGarageMergeGridButtonPosition(applyOffset);
    }
    Engine::Vector2 GetToDoButtonPosition() const override { return _buttons.GetToDoButtonPosition(); }
    Engine::Vector2 GetPocketButtonPosition() const override { return _buttons.GetPocketButtonPosition(); }
    Engine::Vector2 GetMergeGridBackButtonPosition() const override {
        return _buttons.GetMergeGridBackButtonPosition();
    }
    Engine::Vector2 GetCodexButtonPosition() const override { return _buttons.GetCodexButtonPosition(); }

    // Badges and timers

    void SetMergeGridShopButtonVisible(bool visible) override { _badges.SetMergeGridShopButtonVisible(visible); }
    void OffersRotated() { _badges.OffersRotated(); }
    void RecheckShopRedDotIndicator() override { _badges.RecheckShopRedDotIndicator(); }
    void SetSettingsButtonVisible(bool visible) { _badges.SetSettingsButtonVisible(visible); }
    void NoteThatSettingsWereOpened() override { _badges.NoteThatSettingsWereOpened(); }
    void RecheckMaintenanceButtonVisibility() { _badges.RecheckMaintenanceButtonVisibility(); }
    void SetDailyTasksButtonVisible(bool requested) { _badges.SetDailyTasksButtonVisible(requested); }

    // The pocket and the inventory's drop area

    void SetPocketButtonVisibility(bool isVisible) override { _pocket.SetPocketButtonVisibility(isVisible); }
    void RecheckPocketItemIcon() override { _pocket.RecheckPocketItemIcon(); }
    MenuStatus PocketButtonStatus() const { return _pocket.PocketButtonStatus(); }

    void SetMergeGridInventoryButtonVisible(bool visible) override {
        _inventory.SetMergeGridInventoryButtonVisible(visible);
    }
    bool IsNearInventoryButton(Engine::Vector2 screenPosition) const override {
        return _inventory.IsNearInventoryButton(screenPosition);
    }
    float GetBottomPositionOfInventoryButton() const override {
        return _inventory.GetBottomPositionOfInventoryButton();
    }
    void StartInventoryButtonEffect() override { _inventory.StartInventoryButtonEffect(); }
    void StopInventoryButtonEffect() override { _inventory.StopInventoryButtonEffect(); }
    void ShowItemAddedIntoInventoryEffect() override { _inventory.ShowItemAddedIntoInventoryEffect(); }

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe();
    void InitializeEventGroups();
    void ShowCurrencyOfShownEventBoard();

    HudBadges _badges{{
        .todoRedDotIndicator = _todoRedDotIndicator,
        .redDotNumberIndicator = _redDotNumberIndicator,
        .mergeGridShopButton = _mergeGridShopButton,
        .shopRedDotIndicator = _shopRedDotIndicator,
        .settingsRedDotIndicator = _settingsRedDotIndicator,
        .maintenanceUpcomingButton = _maintenanceUpcomingButton,
        .dailyTasksButtonNew = _dailyTasksButtonNew,
        .timedEventTimeLeftText = _timedEventTimeLeftText,
        .eventBoardTimedEventTimeLeftText = _eventBoardTimedEventTimeLeftText,
        .eventLevelText = _eventLevelText,
    }};
    HudPocket _pocket{*this, _pocketButtonGroup, _pocketButtonItemGroup};
    InventoryDropArea _inventory{_mergeGridInventoryButton, _itemInventoryEffect, _nearButtonMultiplier};
    HudButtons _buttons{{
                            .allButtonsParent = _allButtonsParent,
                            .titleBar = _titleBar,
                            .vellmoorUi = _vellmoorUi,
                            .overlay = _overlay,
                            .garageMergeGridButton = _garageMergeGridButton,
                            .timedEventMergeGridButton = _timedEventMergeGridButton,
                            .timedEventTimeLeftText = _timedEventTimeLeftText,
                            .decorationButton = _decorationButton,
                            .codexButton = _codexButton,
                            .backButton = _backButton,
                            .pocketButtonGroup = _pocketButtonGroup,
                            .adventureGoalsButton = _adventureGoalsButton,
                            .eventLevelText = _eventLevelText,
                            .eventBoardTimedEventTimeLeftText = _eventBoardTimedEventTimeLeftText,
                            .toDoButton = _toDoButton,
                            .redDotNumberIndicator = _redDotNumberIndicator,
                        },
                        _badges,
                        _pocket,
                        _inventory};

    Vantor::Subscriptions _subscriptions;
    Vantor::Subscription _ownButtons;
    /// Waits for the board to have gone, for `ShowHouseViewThen`.
    Vantor::Subscription _houseInSight;
};

} // namespace Client
