/*
 * Shows and hides the marks and runs their idle animations. The animated child's pose is recorded
 * before the first animation is played from here, and is put back each time the mark is disabled,
 * so that the next showing starts from rest. The numbered mark decides from its value whether it
 * is shown.
 */
#include "client/ui/buttons/red_dot_indicator.h"

namespace Client {

using namespace Engine;

void AttentionMarker::Initialize() {
    // The recorded pose doubles as the sign that this has run. A second run would list the
    // animations twice and could record a pose in mid-animation.
    if (_restingPose || !_animatedObject) return;

    _restingPose = Pose{LocalPosition(_animatedObject), LocalScale(_animatedObject), LocalRotation(_animatedObject)};
    for (TweenAnimation* animation : GetComponents<TweenAnimation>(_animatedObject)) {
        _idleAnimations.push_back(animation);
    }
}

void AttentionMarker::SetOn(bool on) {
    const bool wasOn = IsActiveSelf(this);
    SetActive(on);
    // Under an inactive parent the mark is switched on, but nothing is played.
    if (!on || (wasOn && IsAnimating()) || !IsActive(this)) return;

    for (const Ref<TweenAnimation>& animation : _idleAnimations) animation->Play();
}

bool AttentionMarker::IsAnimating() const {
    // The first animation speaks for all of them.
    return !_idleAnimations.empty() && _idleAnimations.front()->IsPlaying();
}

void AttentionMarker::StopAnimations() {
    for (TweenAnimation* animation : _idleAnimations) {
        if (animation) animation->Stop();
    }
}

void AttentionMarker::OnDisable() {
    StopAnimations();
    if (!_restingPose || !_animatedObject) return;

    SetLocalPosition(_animatedObject, _restingPose->Position);
    SetLocalScale(_animatedObject, _restingPose->Scale);
    SetLocalRotation(_animatedObject, _restingPose->Rotation);
}

void RedDotIndicator::OnEnable() {
    // `SetOn` leaves a playing animation alone, so it is stopped here to start afresh.
    StopAnimations();
    if (_enableOnAwake) SetOn(true);
}

void RedDotNumberIndicator::Awake() {
    Initialize();
    // A mark that was hidden from the start wakes only now, because it has been given a number.
    if (!_visible) SetActive(false);
}

void RedDotNumberIndicator::ToggleTo(int value) {
    SetValue(value);
    // Comes last, to overrule what `SetValue` has just decided.
    SetActive(value > 0);
}

void RedDotNumberIndicator::SetValue(int value) {
    if (value == _currentValue) return;

    _numberText->SetText(QString::number(value));
    // A visible mark is hidden only by zero, while a hidden one needs a positive value: going from
    // 3 to -1 keeps it, going from 0 to -1 does not show it.
    _visible = _visible ? value != 0 : value > 0;
    _currentValue = value;
    SetOn(_visible);
}

} // namespace Client
