/*
 * Translates a change of view into shows and hides of single buttons. Each layout calls the
 * setters below for the buttons it cares about and hands the rest to the badges, the pocket and
 * the inventory button. `SetShown` and `SetActiveIfPresent` pass over what a scene leaves out. No
 * layout is remembered; apart from the decoration button's offer, what to show is worked out from
 * the player or given by the caller. The position getters read the buttons where they stand at the
 * moment of the call.
 */
#include "client/ui/hud/hud_buttons.h"

#include "client/app/session/vantor_client.h"
#include "client/ui/navigation/hud.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace Client {

using namespace Engine;
using GameLogic::PlayerModel;
using GameLogic::ProgressState;

namespace {

constexpr Vector2 AboveLargeButton{0, 35};
constexpr Vector2 AboveSmallButton{0, 25};
/// Far enough inside a button's edge that a tap there is still on the button.
constexpr float InsideLeftEdge = 30;

// Dereferences without a check, so the layouts that use it may run only once a player model
// exists.
PlayerModel& Player() {
    return *VantorClient::PlayerModel();
}

/// A button in a column that has just been shown stands where the column will put it only once the column has been laid
/// out again, which Qt does before the next frame; a position asked for before then is taken after that layout.
Vector2 LaidOutPosition(const Component& button) {
    if (QQuickItem* column = button.Object()->parentItem()) column->ensurePolished();
    return WorldPosition(button.Object());
}

} // namespace

void HudButtons::FollowButtonsWithTheirTexts(QObject& owner) {
    if (_scene.timedEventMergeGridButton) {
        // `owner` is the connection's context, so the connection ends with it. The handler
        // captures `this`, which therefore has to live as long as `owner` does.
        QObject::connect(_scene.timedEventMergeGridButton, &TweenedButton::OnHidden, &owner,
                         [this] { SetActiveIfPresent(_scene.timedEventTimeLeftText, false); });
    }
    if (_scene.adventureGoalsButton) {
        QObject::connect(_scene.adventureGoalsButton, &TweenedButton::OnHidden, &owner, [this] {
            SetActiveIfPresent(_scene.eventLevelText, false);
            SetActiveIfPresent(_scene.eventBoardTimedEventTimeLeftText, false);
        });
    }
}

void HudButtons::ShowStartLayout() {
    RestoreUi();
    SetGarageMergeGridButtonVisible(true);
    ShowTimedEventMergeButtonIfNeeded();
    ShowDecorationSelectionButtonIfNeeded();
    // Takes the pocket out of its initializing status, in which it ignores requests to show or
    // hide its button.
    _pocket.Start();
    SetBackButtonVisible(false);
    SetToDoButtonVisible(Hud::ToDoButtonUnfolded(Player()));
    _badges.SetMergeGridShopButtonVisible(false);
    _inventory.SetMergeGridInventoryButtonVisible(false);
    SetAdventureGoalButtonVisible(false);
    _badges.SetDailyTasksButtonVisible(true);
}

// Leaves the to-do button as it is, so a caller that wants it gone on a board has to hide it
// separately.
void HudButtons::ShowBoardLayout(bool boardHasInventory) {
    SetGarageMergeGridButtonVisible(false);
    SetTimedEventMergeGridButtonVisible(false);
    SetDecorationSelectionButtonVisible(false);
    SetBackButtonVisible(true);
    _badges.SetMergeGridShopButtonVisible(ProgressState::IsShopAvailable(Player()));
    _inventory.SetMergeGridInventoryButtonVisible(boardHasInventory && ProgressState::IsInventoryAvailable(Player()));
    _badges.SetSettingsButtonVisible(false);
    _pocket.SetPocketButtonVisibility(true);
    _badges.SetDailyTasksButtonVisible(false);
    _badges.RecheckMaintenanceButtonVisibility();
    SetCodexButtonVisible(false);
}

void HudButtons::ShowHouseLayout(bool leftStoryEventBoard) {
    SetBackButtonVisible(false);
    _badges.SetMergeGridShopButtonVisible(false);
    _inventory.SetMergeGridInventoryButtonVisible(false);
    SetGarageMergeGridButtonVisible(true);
    ShowTimedEventMergeButtonIfNeeded();
    ShowDecorationSelectionButtonIfNeeded();
    _badges.SetSettingsButtonVisible(true);
    // False means "leave it alone", not "hide it": the to-do button then keeps the state it had on
    // the board.
    if (leftStoryEventBoard) SetToDoButtonVisible(true);
    SetAdventureGoalButtonVisible(false);
    _badges.SetDailyTasksButtonVisible(true);
    _badges.RecheckMaintenanceButtonVisibility();
    RestoreUi();
    SetCodexButtonVisible(true);
}

void HudButtons::SetGarageMergeGridButtonVisible(bool visible) {
    SetShown(_scene.garageMergeGridButton, visible);
}

void HudButtons::SetBackButtonVisible(bool visible) {
    SetShown(_scene.backButton, visible);
}

void HudButtons::SetToDoButtonVisible(bool visible) {
    SetShown(_scene.toDoButton, visible);
    if (_scene.redDotNumberIndicator) _scene.redDotNumberIndicator->SetAllowed(visible);
}

void HudButtons::SetCodexButtonVisible(bool visible) {
    SetActiveIfPresent(_scene.codexButton, visible);
}

void HudButtons::SetAdventureGoalButtonVisible(bool visible) {
    SetShown(_scene.adventureGoalsButton, visible);
    SetActiveIfPresent(_scene.eventLevelText, visible);
    SetActiveIfPresent(_scene.eventBoardTimedEventTimeLeftText, visible);
    // Works in one direction only: hiding the goals button does not switch the counter on again
    // here.
    if (visible && _scene.redDotNumberIndicator) _scene.redDotNumberIndicator->SetOn(false);
}

void HudButtons::SetTimedEventMergeGridButtonVisible(bool visible) {
    // The handler for `OnHidden` can only switch this label off, so showing it has to be done
    // here.
    SetActiveIfPresent(_scene.timedEventTimeLeftText, visible);
    SetShown(_scene.timedEventMergeGridButton, visible);
}

void HudButtons::ShowTimedEventMergeButtonIfNeeded() {
    // A null board id means that no story event is running for the player, and the button and its
    // label are then hidden.
    SetTimedEventMergeGridButtonVisible(Player().ProgressState->GetCurrentStoryEventBoardId() != nullptr);
}

void HudButtons::SetDecorationSelectionButtonVisible(bool visible) {
    // Withdraws the offer, so that a later `DecorationsChanged` does not bring the button back
    // into a view that has no place for it.
    _decorationButtonOffered = false;
    SetShown(_scene.decorationButton, visible);
}

void HudButtons::ShowDecorationSelectionButtonIfNeeded() {
    SetShown(_scene.decorationButton, Player().ProgressState->DoesOwnAnyDecoration());
    // Set even if the player owns no decoration and the button has just been hidden; this is what
    // lets `DecorationsChanged` bring it in later. It has to follow any call of
    // `SetDecorationSelectionButtonVisible`, which clears it.
    _decorationButtonOffered = true;
}

void HudButtons::DecorationsChanged() {
    if (_decorationButtonOffered) ShowDecorationSelectionButtonIfNeeded();
}

// Switches the common parent and leaves the buttons' own states untouched, so
// `ShowHiddenNavigationElements` brings back the same selection without working it out again.
void HudButtons::HideAllNavigationElements() {
    SetActive(_scene.allButtonsParent, false);
    SetActive(_scene.titleBar, false);
    if (_scene.vellmoorUi) _scene.vellmoorUi->PutAway();
}

void HudButtons::ShowHiddenNavigationElements() {
    SetActive(_scene.allButtonsParent, true);
    SetActive(_scene.titleBar, true);
    if (_scene.vellmoorUi) _scene.vellmoorUi->BringBack();
}

// Hides chosen buttons one by one, so others under the common parent stay. Their earlier states
// are not saved; the counterpart below works them out from the player.
void HudButtons::HideNavigationElementsForDecorationPreview() {
    if (_scene.vellmoorUi) _scene.vellmoorUi->PutAway();
    SetGarageMergeGridButtonVisible(false);
    SetTimedEventMergeGridButtonVisible(false);
    SetToDoButtonVisible(false);
    SetDecorationSelectionButtonVisible(false);
    SetActive(_scene.titleBar, false);
    if (_scene.redDotNumberIndicator) _scene.redDotNumberIndicator->SetOn(false);
    HideUi();
    SetCodexButtonVisible(false);
}

void HudButtons::ShowHiddenNavigationElementsForDecorationPreview() {
    // Instant, unlike `SetShown`, which would let the button grow in.
    _scene.garageMergeGridButton->Show(true);
    ShowTimedEventMergeButtonIfNeeded();
    SetToDoButtonVisible(Hud::ToDoButtonUnfolded(Player()));
    ShowDecorationSelectionButtonIfNeeded();
    SetActive(_scene.titleBar, true);
    if (_scene.vellmoorUi) _scene.vellmoorUi->BringBack();
    RestoreUi();
    SetCodexButtonVisible(ProgressState::IsCodexAvailable(Player()));
}

void HudButtons::ShowOverlay(const QColor& color) {
    if (_scene.overlay) _scene.overlay->Show(color);
}

void HudButtons::HideOverlay() {
    if (_scene.overlay) _scene.overlay->Hide();
}

// With the offset, the point for the tutorial's hand: on the button's left edge at the height of its picture, where a
// hand that lies to the left of its tip leaves the whole button and its label in sight.
Vector2 HudButtons::GetGarageMergeGridButtonPosition(bool applyOffset) const {
    const Vector2 centre = WorldPosition(_scene.garageMergeGridButton);
    if (!applyOffset) return centre;
    // From the button's size rather than through its scale: the story asks as it shows the button, whose tween then
    // grows it from nothing.
    const Rect rect = LocalRect(_scene.garageMergeGridButton->Object());
    // `rect.X` is the left edge relative to the centre. With an edge at -100 the point lies at
    // -100 + 30 = -70 across and 35 along y from the centre.
    return centre + Vector2(rect.X + InsideLeftEdge, AboveLargeButton.y());
}

Vector2 HudButtons::GetToDoButtonPosition() const {
    // The layout is brought up to date first, so the answer is right even in the frame in which
    // `SetToDoButtonVisible` has just shown the button.
    return LaidOutPosition(*_scene.toDoButton) + AboveSmallButton;
}

Vector2 HudButtons::GetPocketButtonPosition() const {
    return WorldPosition(_scene.pocketButtonGroup) + AboveSmallButton;
}

Vector2 HudButtons::GetMergeGridBackButtonPosition() const {
    // Read without forcing a layout first, unlike the to-do button's position.
    return WorldPosition(_scene.backButton) + AboveLargeButton;
}

Vector2 HudButtons::GetCodexButtonPosition() const {
    return WorldPosition(_scene.codexButton);
}

void HudButtons::SetShown(TweenedButton* button, bool shown) {
    if (!button) return;
    if (shown) {
        // An animated `Show` does nothing to an active button, so layouts may ask for a button
        // that is already there without making it grow in again.
        button->Show();
    } else {
        button->Hide(true);
    }
}

void HudButtons::SetActiveIfPresent(QQuickItem* object, bool active) {
    if (object) SetActive(object, active);
}

} // namespace Client
