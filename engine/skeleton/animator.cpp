/*
 * Steps state machines that write keyed values to properties. Once a frame the clock calls
 * `Advance`, which first looks for a transition and only without one moves the state's time and
 * applies its keys. States are entered through `Play`, which shows the new state before it raises
 * any signal. A trigger is used up by the change of state it causes, while flags keep their value.
 */
#include "engine/skeleton/animator.h"

#include <QJsonArray>
#include <QQmlProperty>
#include <algorithm>
#include <cmath>

#include "engine/app/service.h"
#include "engine/frame/guard.h"
#include "engine/frame/visible_motion.h"
#include "sdk/core/exceptions.h"

namespace Engine {
namespace {

class AnimatorClock {
public:
    RefList<Animator> Animators;

private:
    void Update() {
        std::erase_if(Animators, [](const Ref<Animator>& animator) { return !animator; });
        // Runs over a copy, since a step can run listeners that create animators, and these add
        // themselves to the list in `Awake`.
        for (const Ref<Animator>& animator : RefList<Animator>(Animators)) {
            if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Advance(Time::Delta()); });
        }
    }

    Vantor::Subscription _phase = FrameClock::OnPhase(FramePhase::Animation, [this] { Update(); });
};

} // namespace

QObject* KeyTrack::Target(QObject* defaultTarget) const {
    return _target ? _target.Get() : defaultTarget;
}

void KeyTrack::Apply(QObject* defaultTarget, float seconds) const {
    if (_keyframes.IsEmpty()) return;
    if (!QQmlProperty::write(Target(defaultTarget), _property, _keyframes.At(seconds).x())) {
        throw Vantor::ArgumentException("Cannot animate the property '" + _property.toStdString() + "'");
    }
}

void KeyTrack::SetKeys(const QVariantList& keys) {
    _keys = keys;
    Guarded([&] { _keyframes = Keyframes(QJsonArray::fromVariantList(keys)); });
}

float AnimatorState::Duration() const {
    float duration = _duration;
    for (const Ref<KeyTrack>& track : _tracks) duration = std::max(duration, track->Duration());
    return duration;
}

void Animator::Play(QAnyStringView state) {
    const auto found = std::ranges::find_if(_states, [&](const auto& candidate) { return candidate->_name == state; });
    if (found == _states.end()) {
        throw Vantor::ArgumentException("The animator of '" + NameOf(this) + "' has no state '" +
                                        state.toString().toStdString() + "'");
    }

    const Ref<AnimatorState> left = std::exchange(_state, *found);
    _time = 0;
    _finished = false;
    ShowState();

    // Last, as a listener may well play yet another state.
    Q_EMIT _state->entered();
    // If a listener of `entered` plays a third state, the signals nest: going from A to B and from
    // there to C raises C's `entered`, then B's `exited`, then A's.
    if (!left) return;
    Q_EMIT left->exited();
    Q_EMIT StateExited(left->_name);
}

QString Animator::CurrentState() const {
    return _state ? _state->_name : QString();
}

void Animator::SetTrigger(QAnyStringView name) {
    ResetTrigger(name);
    _triggers.append(name.toString());
}

void Animator::ResetTrigger(QAnyStringView name) {
    _triggers.removeAll(name.toString());
}

void Animator::SetBool(QAnyStringView name, bool value) {
    _flags[name.toString()] = value;
}

void Animator::Advance(float deltaSeconds) {
    if (!_state) return;
    // A transition uses up the whole step: the new state stands at time 0 until the next one.
    if (const QString next = TakeTransition(); !next.isEmpty()) return Play(next);
    if (_finished && !_state->_loop) return;

    _time += deltaSeconds;
    ShowStateTelling();
    // Raised once for each time the state is entered, also for a loop, whose first full pass
    // counts as its end.
    if (_time >= _state->Duration() && !std::exchange(_finished, true)) Q_EMIT _state->finished();
}

void Animator::Awake() {
    Service<AnimatorClock>().Animators.emplace_back(this);
}

void Animator::OnEnable() {
    if (!_state && !_states.empty()) Play(_states.front()->_name);
}

void Animator::OnDisable() {
    // No `exited` is raised for this. The triggers and flags are kept, so they can act on the
    // first state as soon as it is stepped again.
    if (!IsActive(this)) _state = nullptr;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    const bool fromHere =
        transition._from.isEmpty() ? transition._to != _state->_name : transition._from == _state->_name;
    if (!fromHere || (transition._atEnd && !_finished)) return false;
    if (!transition._trigger.isEmpty() && !_triggers.contains(transition._trigger)) return false;

    for (auto flag = transition._when.begin(); flag != transition._when.end(); ++flag) {
        // A flag that was never set reads as false, so `when: { open: false }` holds from the
        // start.
        if (_flags.value(flag.key()) != flag.value().toBool()) return false;
    }
    return true;
}

QString Animator::TakeTransition() {
    for (const Ref<AnimatorTransition>& transition : _transitions) {
        if (!Allows(*transition)) continue;
        ResetTrigger(transition->_trigger);
        return transition->_to;
    }
    // Reached only when no declared transition applies. The oldest trigger that some state names
    // wins; those that no state names stay set for a later transition.
    for (qsizetype i = 0; i < _triggers.size(); ++i) {
        const auto triggered =
            std::ranges::find_if(_states, [&](const auto& state) { return state->_trigger == _triggers[i]; });
        if (triggered == _states.end()) continue;
        _triggers.removeAt(i);
        return (*triggered)->_name;
    }
    return _finished ? _state->_next : QString();
}

// A state that plays on while the game rests tells the pacer how fast it moves what it animates.
void Animator::ShowStateTelling() {
    // The steps are made before the keys are applied and noted afterwards, so that they enclose
    // the change. A target with several tracks gets one step.
    std::vector<VisibleMotion::ItemStep> steps;
    std::vector<QObject*> targets;
    for (const Ref<KeyTrack>& track : _state->_tracks) {
        QObject* target = track->Target(Object());
        if (std::ranges::find(targets, target) != targets.end()) continue;
        targets.push_back(target);
        steps.emplace_back(target);
    }
    ShowState();
    for (const VisibleMotion::ItemStep& step : steps) step.Note();
}

void Animator::ShowState() {
    const float duration = _state->Duration();
    // `_time` itself keeps growing, and only the time shown is folded: a loop of 0.8 seconds at 2
    // shows 0.4.
    const float time = _state->_loop && duration > 0 ? std::fmod(_time, duration) : _time;
    for (const Ref<KeyTrack>& track : _state->_tracks) track->Apply(Object(), time);
}

} // namespace Engine
