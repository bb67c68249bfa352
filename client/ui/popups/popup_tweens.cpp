/*
 * Runs the opening and closing of a popup as tweens on its panel and background, and reports the
 * start and end of each to the menu stack. Both directions pass through one starting step that
 * stops the previous tweens, so one direction is in force at a time. A shared flag records the
 * latest direction, and the end of a closing reads it before hiding anything.
 */
#include "client/ui/popups/popup_tweens.h"

#include "client/ui/popups/menu_controller.h"
#include "engine/frame/guard.h"
#include "engine/tween/item_tweens.h"

namespace Client {

using namespace Engine;

PopupTweens::PopupTweens(QObject* owner, QQuickItem* panel, Graphic* background, MenuController& stack)
    : _owner(owner), _panel(panel), _background(background), _stack(stack) {}

void PopupTweens::ShowPopup(float duration, bool fadePanelBackground, const Callback& onShow) {
    Begin(/*showing=*/true, ScaleFromShow);
    SetActive(_background, true);
    if (fadePanelBackground) {
        _fading = TweenAlpha(_background, ShowPopupFadeAlpha, duration);
    } else {
        _background->SetAlpha(ShowPopupFadeAlpha);
    }
    // Begin has already set the starting scale, so the panel first appears at 0.7 and grows to 1.
    SetActive(_panel, true);

    _scaling = TweenLocalScale(_panel, VisibleScale, duration).SetEase(ShowEase).SetOwner(_owner).OnComplete([this] {
        _stack.CompleteTransition();
    });
    if (onShow) onShow();
}

void PopupTweens::HidePopup(float duration, bool fadePanelBackground, Callback onHide) {
    Begin(/*showing=*/false, VisibleScale);
    if (fadePanelBackground) _fading = TweenAlpha(_background, HidePopupFadeAlpha, duration);

    // The panel keeps its size: this tween only measures the time.
    _scaling = TweenLocalScale(_panel, ScaleToHide, duration).SetEase(HideEase).SetOwner(_owner);
    _scaling.OnComplete([this, onHide = std::move(onHide)] {
        // A fault in the next popup, or in this one's clean-up, must not leave this one on the screen.
        Guarded([&] { _stack.CompleteTransition(); });
        // Completing the transition can make the stack show this popup again. That sets the flag,
        // and switching off now would hide the new showing.
        if (_showing) return;

        if (onHide) Guarded(onHide);
        SwitchOff();
    });
}

void PopupTweens::SwitchOff() {
    // A fade still running would write its own alpha over the one set next.
    _fading.Kill();
    _background->SetAlpha(HidePopupFadeAlpha);
    SetActive(_background, false);
    SetActive(_panel, false);
}

void PopupTweens::Begin(bool showing, float scale) {
    _scaling.Kill();
    _fading.Kill();
    _showing = showing;
    SetLocalScale(_panel, scale);
    _stack.StartTransition();
}

void DynamicPopup::ShowPopup(OperationMode mode, const PopupTweens::Callback& onShow) {
    Tweens().ShowPopup(DurationOf(mode), /*fadePanelBackground=*/true, onShow);
}

void DynamicPopup::HidePopup(OperationMode mode) {
    Tweens().HidePopup(DurationOf(mode), /*fadePanelBackground=*/true);
}

PopupTweens& DynamicPopup::Tweens() {
    // Made at the first use, when the references to the panel and the overlay must be set and the
    // menu stack must exist.
    if (!_tweens) _tweens.emplace(this, _targetPopup, _overlayImage, *MenuController::Instance());
    return *_tweens;
}

} // namespace Client
