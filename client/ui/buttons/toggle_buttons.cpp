/*
 * Makes two kinds of switch follow their state. The first activates one of two objects whenever
 * its toggle reports a change; the second turns state, coming and going into events for its
 * animation runner.
 */
#include "client/ui/buttons/toggle_buttons.h"

#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "sdk/core/logging/clog.h"

namespace Client {

void ToggleButton::Awake() {
    if (!_toggle) _toggle = Engine::GetComponent<Engine::Toggle>(this);
    if (!_toggle) return Vantor::CLog::Warning("{0} ToggleButton Toggle is null!", Engine::NameOf(this));

    connect(_toggle, &Engine::Toggle::valueChanged, this, &ToggleButton::ShowValue);
}

void ToggleButton::ShowValue() {
    // Works on the pair or not at all: with one object missing, the other is left as it is.
    if (!_objectOn || !_objectOff) return;

    Engine::SetActive(_objectOn, _toggle->IsOn());
    Engine::SetActive(_objectOff, !_toggle->IsOn());
}

void AudioToggleButton::SetState(bool on) {
    // Stored as well as sent, because `Start` sends it once more.
    _toggledOn = on;
    Send(on ? "On" : "Off", "Toggle");
}

void AudioToggleButton::Appear() {
    Send("Appear", AnimationParent::DefaultTrackName);
}

void AudioToggleButton::Disappear() {
    Send("Disappear", AnimationParent::DefaultTrackName);
}

void AudioToggleButton::Start() {
    Engine::RequireComponent<SkeletonHandler>(this)->ChangeSkin(_type == Music ? "Music" : "SoundEffects");
    // Follows the choice of skin, and shows "On" if no state was set before.
    SetState(_toggledOn);
}

void AudioToggleButton::Send(QAnyStringView event, QAnyStringView track) {
    Engine::RequireComponent<AnimationRunner>(this)->HandleManualEvent(event, track);
}

} // namespace Client
