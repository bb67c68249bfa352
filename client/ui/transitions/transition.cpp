#include "client/ui/transitions/transition.h"

#include "engine/frame/guard.h"
#include "engine/tween/item_tweens.h"

namespace Client {
namespace {

// Taken out first: a callback that starts the next transition adds to the list for the next end.
void RunPending(std::vector<ITransition::Callback>& pending) {
    for (const ITransition::Callback& callback : std::exchange(pending, {})) Engine::Guarded(callback);
}

} // namespace

void Transition::Appear(Callback onComplete) {
    if (onComplete) _onAppear.push_back(std::move(onComplete));
    _animator->SetTrigger(_appearAnimatorTrigger);
}

void Transition::Disappear(Callback onComplete) {
    if (onComplete) _onDisappear.push_back(std::move(onComplete));
    _animator->SetTrigger(_disappearAnimatorTrigger);
}

void Transition::OnAppeared() {
    Engine::Guarded([this] { Q_EMIT appeared(); });
    RunPending(_onAppear);
}

void Transition::OnDisappeared() {
    Engine::Guarded([this] { Q_EMIT disappeared(); });
    RunPending(_onDisappear);
}

void TweenedTransition::Appear(Callback onComplete) {
    RememberInitialScale();
    Engine::TweenLocalScale(this, *_initialScale, _tweenDuration).OnComplete(std::move(onComplete));
}

void TweenedTransition::Disappear(Callback onComplete) {
    RememberInitialScale();
    Engine::TweenLocalScale(this, 0, _tweenDuration).OnComplete(std::move(onComplete));
}

// Also before waking, or an element that is told to disappear while inactive would wake with no size to return to.
void TweenedTransition::RememberInitialScale() {
    if (!_initialScale) _initialScale = Engine::LocalScale(this);
}

void DefaultTransition::Appear(Callback onComplete) {
    Engine::SetActive(_targetObject, true);
    if (onComplete) onComplete();
}

void DefaultTransition::Disappear(Callback onComplete) {
    Engine::SetActive(_targetObject, false);
    if (onComplete) onComplete();
}

} // namespace Client
