// The pocket button, which shows the first item that waits for a place on the board, and the inventory's drop area.
#include "client/app/pools/game_object_pool_manager.h"
#include "client/board/controller/engine_board_controller.h"
#include "client/story/director.h"
#include "client/ui/hud/navigation_controller.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/items/item_definition.h"
#include "logic/player/player_extensions.h"
#include "logic/player/player_model.h"
#include "sdk/core/logging/clog.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float PocketTweenSeconds = 0.5f;
constexpr float PocketAppearDelaySeconds = 0.5f;

ItemType TypeOf(const ItemDefinition* item) {
    return item ? item->ConfigKey : ItemType::None;
}

} // namespace

// Null when nothing waits there, which the callers test for. It asks for the board that is current
// at the call, so the answer can change with the board.
const ItemDefinition* NavigationController::FirstItemInPocket() {
    const MergeBoardId board = EngineBoardController::Instance()->GetCurrentMergeBoardIdentifier();
    return PlayerExtensions::FirstItemInPocket(Player(), board,
                                               PlayerExtensions::FindActiveEventOfBoard(Player(), board));
}

void NavigationController::SetPocketButtonVisibility(bool isVisible) {
    _pocketButtonShouldBeVisibleInThisMenu = isVisible;
    RecheckPocketButtonVisibility();
}

// A request in _recheckPocketItemIcon waits for a visible board, and then for a first item of
// another type than the shown one. While a key is shown and still first, it stands; once an egg
// comes first, the icon is swapped and the request dropped. With no icon shown it is settled at
// once, even for an empty pocket.
void NavigationController::FollowPocket() {
    if (_pocketItemView) SetLocalScale(_pocketItemView, 1);
    if (!_recheckPocketItemIcon || !BoardIsVisible()) return;

    // The request stands for as long as the first item is the one that is shown.
    const ItemDefinition* first = FirstItemInPocket();
    if (_pocketItemIcon && TypeOf(first) == _pocketItemType) return;

    UpdateIconOfPocketButton(first);
    RecheckPocketButtonVisibility();
    _recheckPocketItemIcon = false;
}

// While the status is Initializing nothing moves, though SetPocketButtonVisibility has already
// noted the wish. With nothing to show, this method leaves the old icon alone, and the button can
// shrink with it.
void NavigationController::RecheckPocketButtonVisibility() {
    if (_pocketButtonStatus == MenuStatus::Initializing) return;

    const ItemDefinition* first = _pocketButtonShouldBeVisibleInThisMenu ? FirstItemInPocket() : nullptr;
    if (first) UpdateIconOfPocketButton(first);
    SetPocketButtonGroupState(first != nullptr);
}

// Compares types, so a second item of the same type keeps the present icon. Null counts as
// ItemType::None and clears it.
void NavigationController::UpdateIconOfPocketButton(const ItemDefinition* item) {
    if (TypeOf(item) == _pocketItemType) return;

    _pocketItemIcon.reset();
    _pocketItemView = nullptr;
    if (item) {
        _pocketItemIcon = ObjectPoolExtensions::Get(GameObjectPoolManager::Instance(), *item);
        _pocketItemView = _pocketItemIcon->AttachTo(_pocketButtonItemGroup);
        SetLocalScale(_pocketItemView, 1);
    }
    _pocketItemType = TypeOf(item);
}

void NavigationController::SetPocketButtonGroupState(bool enabled) {
    if (enabled == _pocketButtonGroupEnabled) return;

    // A change of mind turns the tween round from where it is, so that the status and the group always agree.
    _pocketButtonGroupEnabled = enabled;
    _pocketButtonStatus = MenuStatus::InTransition;
    _pocketButtonTween.Kill();
    // An inactive group waits 0.5 s at scale 0 and then grows for 0.5 s. One caught while
    // shrinking is still active, so it turns back from its present scale without the wait.
    const bool fromNothing = !IsActiveSelf(_pocketButtonGroup);
    if (fromNothing) {
        SetActive(_pocketButtonGroup, true);
        SetLocalScale(_pocketButtonGroup, 0);
    }

    const auto finish = [this, enabled] {
        SetActive(_pocketButtonGroup, enabled);
        _pocketButtonStatus = enabled ? MenuStatus::Visible : MenuStatus::Hidden;
    };
    _pocketButtonTween = TweenLocalScale(_pocketButtonGroup, enabled ? 1 : 0, PocketTweenSeconds)
                             .SetEase(enabled ? Ease::OutBack : Ease::InBack)
                             .SetDelay(fromNothing ? PocketAppearDelaySeconds : 0)
                             .SetOwner(this)
                             .OnComplete(finish);
}

void NavigationController::PocketButtonTapped() {
    if (PopupIsOpen()) return;

    PlayClick();
    if (!FirstItemInPocket()) return CLog::Log("Nothing in pocket");

    const bool placed =
        EngineBoardController::Instance()->TryToMoveItemFromPocketToBoard(WorldPosition(_pocketButtonGroup)).first;
    if (!placed) CLog::Log("Item in pocket does not fit the board");
    // Also reached when the item found no room; an empty pocket has returned before this.
    Director::NotifyAboutChange();
}

void NavigationController::SetMergeGridInventoryButtonVisible(bool visible) {
    _inventoryButtonWasShown |= visible;
    SetShown(_mergeGridInventoryButton, visible);
}

bool NavigationController::IsNearInventoryButton(Vector2 screenPosition) const {
    // Until the button has been shown for the first time, no point counts as near.
    if (!_inventoryButtonWasShown) return false;

    // Measured at each call, since the window can change its shape at any time.
    const Vector2 reach = SizeOf(_mergeGridInventoryButton) * _nearButtonMultiplier;
    // Each axis is tested on its own, so the area is a rectangle. A button of 100 by 80 with a
    // multiplier of 0.6 reaches 60 and 48 from its middle, and an offset of exactly 60 is outside.
    const Vector2 offset = screenPosition - WorldPosition(_mergeGridInventoryButton);
    return std::abs(offset.x()) < reach.x() && std::abs(offset.y()) < reach.y();
}

float NavigationController::GetBottomPositionOfInventoryButton() const {
    return WorldPosition(_mergeGridInventoryButton).y() - SizeOf(_mergeGridInventoryButton).y() / 2;
}

} // namespace Client
