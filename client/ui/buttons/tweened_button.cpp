/*
 * Scales a button in and out, shrinks it under a press and reports clicks. Every movement is
 * measured from the scale that the button had at first, which is recorded once and restored
 * whenever the button is enabled or disabled. Clicks are ignored while the button comes or goes.
 */
#include "client/ui/buttons/tweened_button.h"

#include "engine/controls/button.h"
#include "engine/tween/item_tweens.h"

namespace Client {

void TweenedButton::Show(bool instant) {
    if (!instant && Engine::IsActiveSelf(this)) return;

    // Also records the default scale, which must happen before the scale is set to 0 below.
    Engine::SetLocalScale(this, DefaultScale());
    Engine::SetActive(this, true);
    if (instant) return FinishShowing();

    // Only now, as being enabled has just restored the default scale.
    Engine::SetLocalScale(this, 0);
    _animating = true;
    Engine::TweenLocalScale(this, DefaultScale(), _appearTweenOptions).SetOwner(this).OnComplete([this] {
        FinishShowing();
    });
}

void TweenedButton::Hide(bool instant) {
    if (!instant && !Engine::IsActiveSelf(this)) return;

    Engine::SetLocalScale(this, DefaultScale());
    if (instant) return FinishHiding();

    _animating = true;
    Engine::TweenLocalScale(this, 0, _disappearTweenOptions).SetOwner(this).OnComplete([this] { FinishHiding(); });
}

bool TweenedButton::IsInteractable() const {
    // If the object is an engine button, its own state counts; the stored flag serves any other
    // object.
    const auto* button = qobject_cast<Engine::Button*>(Object());
    return button ? button->IsInteractable() : _interactable;
}

void TweenedButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* button = qobject_cast<Engine::Button*>(Object())) button->SetInteractable(interactable);
}

void TweenedButton::OnPointerDown(const Engine::PointerEvent&) {
    TweenPress(_pressedScale);
}

void TweenedButton::OnPointerUp(const Engine::PointerEvent&) {
    TweenPress(1);
}

void TweenedButton::OnPointerClick(const Engine::PointerEvent&) {
    // `_animating` covers showing and hiding only, so the tween of a press does not block its own
    // click.
    if (_animating || !IsInteractable()) return;

    Q_EMIT pressed();
    Q_EMIT Pressed();
}

void TweenedButton::OnEnable() {
    Engine::SetLocalScale(this, DefaultScale());
}

void TweenedButton::OnDisable() {
    // The tween must end first, or it could overwrite the restored scale.
    _interactionTween.Kill();
    Engine::SetLocalScale(this, DefaultScale());
}

Engine::Vector2 TweenedButton::DefaultScale() {
    // Read on the first call only. A later reading could catch the button in the middle of a tween
    // and take that size for the default.
    if (!_defaultScale) _defaultScale = Engine::LocalScale(this);
    return *_defaultScale;
}

void TweenedButton::TweenPress(float scale) {
    if (!IsInteractable()) return;

    // A press still shrinking the button when it is let go, or put away, would otherwise run on and leave it small.
    _interactionTween.Kill();
    // The factor applies to the default and not to the current scale, so quick presses do not add
    // up: with a default of 2, a factor of 0.9 leads to 1.8, and 1 leads back to 2.
    _interactionTween = Engine::TweenLocalScale(this, DefaultScale() * scale, _pressTweenDurationSec);
}

void TweenedButton::FinishShowing() {
    _animating = false;
    Q_EMIT OnVisible();
}

void TweenedButton::FinishHiding() {
    _animating = false;
    // Sent before the object is deactivated, so directly connected listeners still find it active.
    Q_EMIT OnHidden();
    Engine::SetActive(this, false);
}

} // namespace Client
