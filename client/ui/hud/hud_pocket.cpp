/*
 * Keeps an icon borrowed from the pool in step with the pocket's first item, and scales the
 * button's group in or out. Requests come from the view's permission and from the recheck flag
 * that `Update` polls; both end in `SetPocketButtonGroupState`, which alone starts tweens. `Start`
 * has to come first, as visibility requests have no effect on the group before it.
 */
#include "client/ui/hud/hud_pocket.h"

#include "client/app/pools/game_object_pool_manager.h"
#include "client/board/board_hud_buttons.h"
#include "client/board/controller/engine_board_controller.h"
#include "engine/tween/item_tweens.h"
#include "logic/board/items/item_definition.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

namespace {

constexpr float PocketTweenSeconds = 0.5f;
constexpr float PocketAppearDelaySeconds = 0.5f;

// Gives an empty pocket a type of its own, so that "no item" can be compared like any other.
ItemType TypeOf(const ItemDefinition* item) {
    return item ? item->ConfigKey : ItemType::None;
}

} // namespace

void HudPocket::Start() {
    SetActive(_pocketButtonGroup, false);
    _pocketButtonStatus = MenuStatus::Hidden;
}

void HudPocket::Update() {
    if (_pocketItemView) SetLocalScale(_pocketItemView, 1);
    if (!_recheckPocketItemIcon || !EngineBoardController::Instance()->BoardIsVisible()) return;

    // The request stands for as long as the first item is the one that is shown.
    const ItemDefinition* first = FirstItemInShownPocket();
    // A request may come before the pocket has changed: with A shown and still first it stays
    // pending, and once B is first the icon is swapped and the request cleared. An empty button
    // has no icon and goes straight on.
    if (_pocketItemIcon && TypeOf(first) == _pocketItemType) return;

    UpdateIconOfPocketButton(first);
    RecheckPocketButtonVisibility();
    _recheckPocketItemIcon = false;
}

void HudPocket::SetPocketButtonVisibility(bool isVisible) {
    _pocketButtonShouldBeVisibleInThisMenu = isVisible;
    RecheckPocketButtonVisibility();
}

void HudPocket::RecheckPocketButtonVisibility() {
    // The view's wish is already stored by now, but `Start` does not apply it; that takes a later
    // recheck.
    if (_pocketButtonStatus == MenuStatus::Initializing) return;

    const ItemDefinition* first = _pocketButtonShouldBeVisibleInThisMenu ? FirstItemInShownPocket() : nullptr;
    // Without an item the icon is left alone here, so the button shrinks away with its last
    // picture.
    if (first) UpdateIconOfPocketButton(first);
    SetPocketButtonGroupState(first != nullptr);
}

void HudPocket::UpdateIconOfPocketButton(const ItemDefinition* item) {
    // Another item of the same type keeps the icon, which saves a return to the pool and a new
    // loan.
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

void HudPocket::SetPocketButtonGroupState(bool enabled) {
    if (enabled == _pocketButtonGroupEnabled) return;

    // A change of mind turns the tween round from where it is, so that the status and the group always agree.
    _pocketButtonGroupEnabled = enabled;
    _pocketButtonStatus = MenuStatus::InTransition;
    // Has to precede the new tween, or the old one's `finish` could still put the group into the
    // state that was given up.
    _pocketButtonTween.Kill();
    // Read before the group is switched on. Only a group that starts from nothing is set to scale
    // 0 and delayed; one caught halfway turns round at once from its present scale.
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
                             .SetOwner(&_owner)
                             .OnComplete(finish);
}

} // namespace Client
