/*
 * Maps the kind set in QML to a tween of the object. Play ends the running tween, applies `from`
 * and starts a new one; enabling and disabling drive it only with autoPlay.
 */
#include "engine/tween/tween_animation.h"

#include "engine/tween/item_tweens.h"

namespace Engine {
namespace {

Vector2 ToVector(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Vector2>()) return value.value<Vector2>();
    // A plain number fills both parts, so 1.5 scales evenly, and the kinds that read only x() get
    // it too.
    return {value.toFloat(), value.toFloat()};
}

} // namespace

void TweenAnimation::Play() {
    Stop();
    if (_from.isValid()) JumpTo(ToVector(_from));
    // The tween's target is the object, but its callback uses this component, so the tween has to
    // end with either.
    _tween = TweenTowards(ToVector(_to))
                 .SetOwner(this)
                 .SetDelay(_delay)
                 .SetLoops(_loops, _yoyo ? LoopType::Yoyo : LoopType::Restart)
                 .OnComplete([this] { Q_EMIT completed(); });
    if (_ambient) _tween.SetAmbient();
}

void TweenAnimation::OnEnable() {
    if (_autoPlay) Play();
}

void TweenAnimation::OnDisable() {
    if (_autoPlay) Stop();
}

void TweenAnimation::JumpTo(Vector2 value) {
    switch (_kind) {
        case Scale:
        case PunchScale: return SetLocalScale(this, value);
        case Move:
        case PunchPosition: return SetLocalPosition(this, value);
        case Rotate: return SetLocalRotation(this, value.x());
        case Fade: return Object()->setOpacity(value.x());
    }
}

Tween TweenAnimation::TweenTowards(Vector2 value) {
    switch (_kind) {
        case Scale: return TweenLocalScale(this, value, _options);
        case Move: return TweenLocalPosition(this, value, _options);
        case Rotate: return TweenLocalRotation(this, value.x(), _options);
        case Fade: return TweenOpacity(this, value.x(), _options);
        // The value becomes the punch's Direction, its other fields keep their defaults, and of
        // the options only the duration counts.
        case PunchScale: return PunchLocalScale(this, {value}, _options.Duration);
        case PunchPosition: return PunchLocalPosition(this, {value}, _options.Duration);
    }
    return {};
}

} // namespace Engine
