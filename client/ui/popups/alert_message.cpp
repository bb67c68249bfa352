/*
 * Runs a message through appearing, staying and hiding, with `_animating` as the lock between the
 * steps. It is set when the message starts to show and, if the message hides by itself, held
 * through the wait as well. The completion handlers move it on, called by the last animation or
 * directly when there is none to play.
 */
#include "client/ui/popups/alert_message.h"

#include <algorithm>

namespace Client {

using namespace Engine;

void GenericMessage::Show(QAnyStringView text, bool instant) {
    Show(text, instant, 0);
}

void GenericMessage::Show(QAnyStringView text, bool instant, float minimumSeconds) {
    SetText(text);
    // Only a message that is about to appear takes a new time; one already showing keeps its own.
    if (!_animating && !IsActiveSelf(this)) _shownSeconds = std::max(_hideDelay, minimumSeconds);
    Show(instant);
}

void GenericMessage::SetText(QAnyStringView text) {
    if (_messageText) _messageText->SetText(text);
}

void GenericMessage::Show(bool showInstantly) {
    if (_animating || IsActiveSelf(this)) return;

    _animating = true;
    _instant = showInstantly;
    SetActive(this, true);
    if (!Animate(_showAnimations)) OnShowCompleted();
}

void GenericMessage::OnShowCompleted() {
    // A completion that arrives after `OnDisable` has cleared the flag is ignored.
    if (!_animating) return;

    if (_hideAutomatically && _hideDelay > 0) {
        // A message shown without a text comes here with 0 and gets the delay. With a delay of 1
        // and a minimum of 3 it stays 3 seconds.
        _shownSeconds = std::max(_shownSeconds, _hideDelay);
        StartRoutine(HideAfterDelay());
    } else {
        _animating = false;
    }
}

Routine GenericMessage::HideAfterDelay() {
    co_await WaitRealSeconds(std::exchange(_shownSeconds, 0));
    // `Hide` refuses while the flag is set, so it must be cleared first.
    _animating = false;
    Hide(_instant);
}

void GenericMessage::Hide(bool hideInstantly) {
    if (_animating || !IsActiveSelf(this)) return;

    _animating = true;
    _instant = hideInstantly;
    if (!Animate(_hideAnimations)) OnHideCompleted();
}

void GenericMessage::OnHideCompleted() {
    if (std::exchange(_animating, false)) SetActive(this, false);
}

bool GenericMessage::Animate(const RefList<TweenAnimation>& animations) const {
    if (_instant || animations.empty()) return false;

    for (const Ref<TweenAnimation>& animation : animations) animation->Play();
    return true;
}

void GenericMessage::OnDisable() {
    // If the flag stayed set after an interruption, the next `Show` would return at once.
    _animating = false;
    for (const RefList<TweenAnimation>* animations : {&_showAnimations, &_hideAnimations}) {
        for (TweenAnimation* animation : *animations) {
            if (animation) animation->Stop();
        }
    }
}

void MessagingController::ShowAlertMessage(QAnyStringView text, bool instant, float minimumSeconds) {
    if (_alertMessage) _alertMessage->Show(text, instant, minimumSeconds);
}

void MessagingController::HideAlertMessage(bool instant) {
    if (_alertMessage) _alertMessage->Hide(instant);
}

} // namespace Client
