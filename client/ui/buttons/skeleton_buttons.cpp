/*
 * Drives skeleton buttons through named animation events. The first kind remembers whether it
 * should be shown, because hiding takes as long as its animation and the wish may change
 * meanwhile; the end of "Disappear" then settles the matter. The second kind animates on press,
 * and reports the click with a sound and a signal.
 */
#include "client/ui/buttons/skeleton_buttons.h"

#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"
#include "client/ui/animation/view_sounds.h"
#include "engine/input/input.h"
#include "sdk/core/logging/clog.h"

namespace Client {
namespace {

constexpr QStringView AppearName = u"Appear";
constexpr QStringView DisappearName = u"Disappear";
constexpr QStringView TapAnimationName = u"Tapped";

std::string NameOfObjectUnder(const Engine::PointerEvent& event) {
    const QQuickItem* hit = Engine::Input::HitTest(event.Position);
    return hit ? Engine::NameOf(hit) : std::string();
}

} // namespace

void AnimatedButton::Show() {
    _desiredState = true;
    Engine::SetActive(this, true);
    // Takes back what `Hide` switched off.
    Engine::SetHitTarget(this, true);
    Engine::RequireComponent<AnimationRunner>(this)->HandleManualEvent(AppearName);
}

void AnimatedButton::Hide() {
    _desiredState = false;
    // An inactive button has nothing to animate, but the wish above is still recorded.
    if (!Engine::IsActiveSelf(this)) return;

    // The button stays active until its animation ends, and must not take presses while it goes.
    Engine::SetHitTarget(this, false);
    Engine::RequireComponent<AnimationRunner>(this)->HandleManualEvent(DisappearName);
}

void AnimatedButton::Switch(bool shown) {
    // Compares with the wish and not with the active state, so repeated calls during "Disappear"
    // do not restart it.
    if (shown == _desiredState) return;
    shown ? Show() : Hide();
}

void AnimatedButton::Awake() {
    Engine::RequireComponent<SkeletonHandler>(this)->RegisterForEndEvent(this, [this](const Engine::TrackEntry& entry) {
        if (entry.Animation->Name != DisappearName) return;

        // If `Show` was called after `Hide`, the wish is true again by now: the button stays
        // active and "Appear" is played anew.
        Engine::SetActive(this, _desiredState);
        if (_desiredState) Show();
    });
}

void ButtonWithSkeleton::OnPointerDown(const Engine::PointerEvent& event) {
    Vantor::CLog::Log("Mouse/touch Down: {0}", NameOfObjectUnder(event));
    // The runner has precedence. The handler is used directly only without one, and with neither
    // the press is merely logged.
    if (auto* runner = Engine::GetComponent<AnimationRunner>(this)) {
        runner->HandleManualEvent(TapAnimationName);
    } else if (auto* handler = Engine::GetComponent<SkeletonHandler>(this)) {
        handler->PlayAnimationOnce(TapAnimationName, 0);
    }
}

void ButtonWithSkeleton::OnPointerClick(const Engine::PointerEvent& event) {
    Vantor::CLog::Log("Clicked: {0}", NameOfObjectUnder(event));
    ViewSounds::Instance().ButtonClick.Invoke();
    Q_EMIT clicked();
}

} // namespace Client
