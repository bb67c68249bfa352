/*
 * Forwards items to a frame and turns on/off changes into animation events, through a runner that
 * Awake must fetch first.
 */
#include "client/shop/offers/piggy_bank.h"

#include "engine/scene/lookup.h"

namespace Client {

void PiggyBankItemFrame::SetItem(const GameLogic::ItemDefinition& itemDefinition) {
    _itemFrame->SetHideCurrentViewFirst(true);
    _itemFrame->SetItem(itemDefinition);
}

void PiggyBankNavigationIcon::Awake() {
    _animationRunner = Engine::RequireComponent<AnimationRunner>(this);
}

void PiggyBankNavigationIcon::SetOn(bool on) {
    if (on == _visible) return;

    // `_visible` still holds the old state here, so true means disappearing.
    Runner().HandleManualEvent(_visible ? "Disappear" : "Appear");
    _visible = on;
}

} // namespace Client
