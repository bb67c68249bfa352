// Which of the navigation's buttons are shown in which view, and where they are.
#include "client/ui/hud/hud_rules.h"
#include "client/ui/hud/navigation_controller.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;
using GameLogic::ProgressState;

namespace {

// Offsets for the tutorial hand. World y grows upwards, so a large button at (100, 200) is pointed
// at from (100, 235), a small one from (100, 225).
constexpr Vector2 AboveLargeButton{0, 35};
constexpr Vector2 AboveSmallButton{0, 25};

} // namespace

// The house view as it first appears. Unlike the later house layout, it also sets the pocket and
// decides about the to-do button from the player's progress.
void NavigationController::ShowStartLayout() {
    RestoreUi();
    SetGarageMergeGridButtonVisible(true);
    ShowTimedEventMergeButtonIfNeeded();
    ShowDecorationSelectionButtonIfNeeded();
    SetActive(_pocketButtonGroup, false);
    // Noted by hand, since the group is switched off directly here and not through
    // SetPocketButtonVisibility.
    _pocketButtonStatus = MenuStatus::Hidden;
    SetBackButtonVisible(false);
    SetToDoButtonVisible(ProgressState::IsTodoAvailable(Player()));
    SetMergeGridShopButtonVisible(false);
    SetMergeGridInventoryButtonVisible(false);
    SetAdventureGoalButtonVisible(false);
    SetDailyTasksButtonVisible(true);
}

// The to-do and adventure goal buttons are not touched here and stay as they were; a caller that
// wants them otherwise must set them itself.
void NavigationController::ShowBoardLayout(bool boardHasInventory) {
    SetGarageMergeGridButtonVisible(false);
    SetTimedEventMergeGridButtonVisible(false);
    SetDecorationSelectionButtonVisible(false);
    SetBackButtonVisible(true);
    SetMergeGridShopButtonVisible(ProgressState::IsShopAvailable(Player()));
    // Both must hold: the board has an inventory, and the player has got far enough to use one.
    SetMergeGridInventoryButtonVisible(boardHasInventory && ProgressState::IsInventoryAvailable(Player()));
    SetSettingsButtonVisible(false);
    SetPocketButtonVisibility(true);
    SetDailyTasksButtonVisible(false);
    // The recheck asks whether a board is visible at this moment, so the maintenance button goes
    // only if the board view already counts as visible.
    RecheckMaintenanceButtonVisibility();
    SetCodexButtonVisible(false);
}

void NavigationController::ShowHouseLayout(bool leftLegacyEventBoard) {
    SetBackButtonVisible(false);
    SetMergeGridShopButtonVisible(false);
    SetMergeGridInventoryButtonVisible(false);
    SetGarageMergeGridButtonVisible(true);
    ShowTimedEventMergeButtonIfNeeded();
    ShowDecorationSelectionButtonIfNeeded();
    SetSettingsButtonVisible(true);
    // Shown again only after a legacy event board. In other cases the to-do button keeps the state
    // it had on the board.
    if (leftLegacyEventBoard) SetToDoButtonVisible(true);
    SetAdventureGoalButtonVisible(false);
    SetDailyTasksButtonVisible(true);
    RecheckMaintenanceButtonVisibility();
    RestoreUi();
    SetCodexButtonVisible(true);
}

void NavigationController::SetGarageMergeGridButtonVisible(bool visible) {
    SetShown(_garageMergeGridButton, visible);
}

void NavigationController::SetBackButtonVisible(bool visible) {
    SetShown(_backButton, visible);
}

void NavigationController::SetToDoButtonVisible(bool visible) {
    SetShown(_toDoButton, visible);
    // The counter is allowed only together with its button, so that no number is left where the
    // button has gone.
    if (_redDotNumberIndicator) _redDotNumberIndicator->SetAllowed(visible);
}

void NavigationController::SetMergeGridShopButtonVisible(bool visible) {
    // Must be set before OffersRotated, which reads it when it asks for shop news. Set afterwards,
    // a shop that has just come into view would not get its dot for a new cycle.
    _isShopButtonUsable = visible;
    SetShown(_mergeGridShopButton, visible);
    if (visible) {
        OffersRotated();
    } else {
        // The dot is put out by hand, since OffersRotated can only light it.
        SetShopRedDotIndicator(false);
    }
}

void NavigationController::SetCodexButtonVisible(bool visible) {
    SetActiveIfPresent(_codexButton, visible);
}

// The level and the countdown of the event board go with this button.
void NavigationController::SetAdventureGoalButtonVisible(bool visible) {
    SetShown(_adventureGoalsButton, visible);
    SetActiveIfPresent(_eventLevelText, visible);
    SetActiveIfPresent(_eventBoardTimedEventTimeLeftText, visible);
    // The to-do counter gives way to the adventure goals. Hiding them again does not switch it
    // back on here.
    if (visible && _redDotNumberIndicator) _redDotNumberIndicator->SetOn(false);
}

void NavigationController::SetTimedEventMergeGridButtonVisible(bool visible) {
    SetActiveIfPresent(_timedEventTimeLeftText, visible);
    SetShown(_timedEventMergeGridButton, visible);
}

void NavigationController::ShowTimedEventMergeButtonIfNeeded() {
    // The board id alone decides, not the event's status, so the button also stays while rewards
    // wait, as long as the id is set.
    SetTimedEventMergeGridButtonVisible(Player().ProgressState->GetCurrentStoryEventBoardId() != nullptr);
}

void NavigationController::SetDecorationSelectionButtonVisible(bool visible) {
    SetShown(_decorationButton, visible);
}

void NavigationController::ShowDecorationSelectionButtonIfNeeded() {
    SetDecorationSelectionButtonVisible(Player().ProgressState->DoesOwnAnyDecoration());
}

// A request to show is granted only if the player has daily tasks; a request to hide is met
// without asking the rules.
void NavigationController::SetDailyTasksButtonVisible(bool requested) {
    SetActiveIfPresent(_dailyTasksButtonNew, requested && HudRules::HasDailyTasks(Player()));
}

// Only the common parent and the title bar are switched, and no button is set by itself.
// ShowHiddenNavigationElements therefore just turns the same two back on.
void NavigationController::HideAllNavigationElements() {
    SetActive(_allButtonsParent, false);
    SetActive(_titleBar, false);
}

void NavigationController::ShowHiddenNavigationElements() {
    SetActive(_allButtonsParent, true);
    SetActive(_titleBar, true);
}

// Hides elements one by one, in contrast to HideAllNavigationElements, and keeps no record of what
// was shown. ShowHiddenNavigationElementsForDecorationPreview is its counterpart.
void NavigationController::HideNavigationElementsForDecorationPreview() {
    SetGarageMergeGridButtonVisible(false);
    SetTimedEventMergeGridButtonVisible(false);
    SetToDoButtonVisible(false);
    SetDecorationSelectionButtonVisible(false);
    SetActive(_titleBar, false);
    if (_redDotNumberIndicator) _redDotNumberIndicator->SetOn(false);
    HideUi();
    SetCodexButtonVisible(false);
}

void NavigationController::ShowHiddenNavigationElementsForDecorationPreview() {
    // Called directly, without the null check of SetShown, so the garage button must be in the
    // scene.
    _garageMergeGridButton->Show(true);
    ShowTimedEventMergeButtonIfNeeded();
    // Decided anew from the player's progress instead of restored, so something gained during the
    // preview shows up at once.
    SetToDoButtonVisible(ProgressState::IsTodoAvailable(Player()));
    ShowDecorationSelectionButtonIfNeeded();
    SetActive(_titleBar, true);
    RestoreUi();
    SetCodexButtonVisible(ProgressState::IsCodexAvailable(Player()));
}

void NavigationController::ShowOverlay(const QColor& color) {
    if (_overlay) _overlay->Show(color);
}

void NavigationController::HideOverlay() {
    if (_overlay) _overlay->Hide();
}

// Without the offset the result is the button's own position.
Vector2 NavigationController::GetGarageMergeGridButtonPosition(bool applyOffset) const {
    return WorldPosition(_garageMergeGridButton) + (applyOffset ? AboveLargeButton : Vector2());
}

Vector2 NavigationController::GetToDoButtonPosition() const {
    return WorldPosition(_toDoButton) + AboveSmallButton;
}

Vector2 NavigationController::GetPocketButtonPosition() const {
    return WorldPosition(_pocketButtonGroup) + AboveSmallButton;
}

Vector2 NavigationController::GetMergeGridBackButtonPosition() const {
    return WorldPosition(_backButton) + AboveLargeButton;
}

Vector2 NavigationController::GetCodexButtonPosition() const {
    // The one position here that has no offset.
    return WorldPosition(_codexButton);
}

// A button that the scene lacks is passed over, so the layouts can name buttons without checking
// for them.
void NavigationController::SetShown(TweenedButton* button, bool shown) {
    if (!button) return;
    if (shown) {
        button->Show();
    } else {
        button->Hide(true);
    }
}

// For elements that a scene may lack. The title bar, the parent of all buttons and the pocket
// group go to SetActive unchecked and must exist.
void NavigationController::SetActiveIfPresent(QQuickItem* object, bool active) {
    if (object) SetActive(object, active);
}

} // namespace Client
