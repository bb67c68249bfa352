/*
 * Starts tweens on the components' own objects, or on a chosen target for the wiggle. The show
 * tweens and the growth can run again with each showing, the turn begins once in `Start` and
 * loops, and a wiggle runs on request, keeping its tween so that the next request can finish it
 * first.
 */
#include "client/ui/animation/tweened_objects.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "engine/tween/item_tweens.h"
#include "sdk/core/logging/engine_log.h"

namespace Client {

void TweenedItem::Show() {
    StopAnimations();
    // Activated before the tweens play, because deactivation stops them through `OnDisable`.
    Engine::SetActive(this, true);
    AnimateShow();
}

void TweenedItem::AnimateShow() {
    for (Engine::TweenAnimation* animation : _showAnimations) {
        if (animation) animation->Play();
    }
}

void TweenedItem::StopAnimations() {
    for (Engine::TweenAnimation* animation : _showAnimations) {
        if (animation) animation->Stop();
    }
}

void TweenScale::OnEnable() {
    // Set at once and not after the delay, so that the object does not show at its old size while
    // the routine waits.
    Engine::SetLocalScale(this, 0);
    StartRoutine(GrowAfterDelay());
}

Engine::Routine TweenScale::GrowAfterDelay() {
    if (_startDelay != 0) co_await Engine::WaitSeconds(_startDelay);
    Engine::TweenLocalScale(this, _toValue, _duration).SetEase(_easeType);
}

void TweenAutoRotate::Start() {
    Rotate(_duration);
    if (QQuickWindow* window = Object()->window()) window->installEventFilter(this);
}

// A developers' aid for trying another speed.
bool TweenAutoRotate::eventFilter(QObject*, QEvent* event) {
    constexpr float TrialSecondsPerLoop = 2;
    if (event->type() != QEvent::KeyRelease || !IsActiveAndEnabled()) return false;

    // The check of the event type above is what makes this cast valid.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_T && !key.isAutoRepeat()) {
        Vantor::EngineLog::Write(Vantor::EngineLogType::Log, "wwwwzzzzz");
        Rotate(TrialSecondsPerLoop);
    }
    // False lets the key travel on to the window, even when it was handled here.
    return false;
}

void TweenAutoRotate::Rotate(float secondsPerLoop) {
    // Tweens outlive deactivation, but a hidden spinner must not keep the screen redrawing.
    const auto turn = [this](float degrees) {
        if (Engine::IsActive(this)) Engine::SetLocalRotation(this, degrees);
    };
    // Starts from the present angle, so the object does not jump. From 30 with a `toValue` of -360
    // the turn ends at -330, which is the same heading, and the next loop joins on unseen.
    const float from = Engine::LocalRotation(this);
    Engine::TweenValue(this, from, from + _toValue, secondsPerLoop, turn)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::LoopForever);
}

void WigglingControl::Wiggle(std::function<void()> onComplete) {
    // A punch returns to where it began, so one that began in the middle of another would leave the object aside.
    _wiggle.Complete();

    const Engine::Punch punch{_wiggleDirection, _vibration, _elasticity, _snapping};
    QQuickItem* target = _targetTransform ? _targetTransform.Get() : Object();
    _wiggle =
        Engine::PunchLocalPosition(target, punch, _wiggleDuration).SetOwner(this).OnComplete(std::move(onComplete));
}

} // namespace Client
