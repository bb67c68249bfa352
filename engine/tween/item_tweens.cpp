/*
 * Builds the tweens that move, scale, turn, fade and tint an item. Plain ones hand TweenTo a
 * getter, a setter and a target. Punches and shakes first work out a list of offsets, which
 * TweenSwings then plays around the item's resting value.
 */
#include "engine/tween/item_tweens.h"

#include <QVector4D>
#include <algorithm>
#include <cmath>

#include "engine/graphics/graphic.h"
#include "engine/platform/random.h"

namespace Engine {
namespace {

using Getter = Vector2 (*)(ObjectArg);
using Setter = void (*)(ObjectArg, Vector2);

Tween TweenVector(ObjectArg object, Getter get, Setter set, Vector2 to, const Timing& timing) {
    return TweenTo(object, [=] { return get(object); }, [=](Vector2 value) { set(object, value); }, to, timing);
}

// Each step reads the whole position afresh and changes one axis, so tweens of x and y can run on
// one item together without undoing each other.
Tween TweenAxis(ObjectArg object, int axis, float to, const Timing& timing) {
    const auto set = [=](float value) {
        Vector2 position = LocalPosition(object);
        position[axis] = value;
        SetLocalPosition(object, position);
    };
    return TweenTo(object, [=] { return LocalPosition(object)[axis]; }, set, to, timing);
}

// Swings through the offsets and back to the value that the tween began with.
Tween TweenSwings(ObjectArg object, Getter get, Setter set, std::vector<Vector2> offsets, float seconds,
                  bool snapping) {
    // The zero offsets at both ends make the motion start and finish at rest. They also ensure at
    // least two entries, which the index below needs.
    offsets.insert(offsets.begin(), Vector2());
    offsets.emplace_back();

    const auto begin = [=]() -> Tween::Step {
        // The resting value is read when begin is called, not when the tween is built.
        return [=, rest = get(object), swing = QEasingCurve(Ease::InOutSine)](float progress) {
            // Three swings make five offsets, so progress 0.375 gives 1.5: halfway from offsets[1]
            // to offsets[2].
            const float along = std::clamp(progress, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
            // At progress 1 the cap picks the last pair with a share of 1, which lands on the
            // final zero and reads nothing past the end.
            const size_t index = std::min(static_cast<size_t>(along), offsets.size() - 2);
            const auto share = static_cast<float>(swing.valueForProgress(along - static_cast<float>(index)));
            const Vector2 offset = offsets[index] * (1 - share) + offsets[index + 1] * share;
            set(object, rest + (snapping ? Vector2(offset.toPoint()) : offset));
        };
    };
    // Each swing is already eased by the sine curve; another ease over the whole would make the
    // swings uneven in length.
    return Tween::Start(object, seconds, begin).SetEase(Ease::Linear);
}

// Each swing's strength, dying away from 1.
std::vector<float> FadingSwings(int vibration, float seconds) {
    // Vibration 10 over 0.5 seconds gives a count of 5 and strengths 1, 0.8, 0.6 and 0.4. The
    // remaining part is the way back to rest. The minimum of 2 leaves one full swing even for a
    // very short tween.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibration) * seconds));
    std::vector<float> strengths;
    for (int left = count; left > 1; --left) strengths.push_back(static_cast<float>(left) / static_cast<float>(count));
    return strengths;
}

std::vector<Vector2> PunchOffsets(const Punch& punch, float seconds) {
    std::vector<Vector2> offsets;
    for (const float strength : FadingSwings(punch.Vibration, seconds)) {
        // Every second swing goes backwards, weakened by the elasticity. Direction (10, 0) with
        // elasticity 0.5 and strengths 1, 0.8, 0.6 and 0.4 gives x offsets 10, -4, 6 and -2.
        // Elasticity 0 never swings past rest.
        const bool forwards = offsets.size() % 2 == 0;
        offsets.push_back(punch.Direction * strength * (forwards ? 1 : -std::clamp(punch.Elasticity, 0.f, 1.f)));
    }
    return offsets;
}

std::vector<Vector2> ShakeOffsets(const Shake& shake, float seconds) {
    std::vector<Vector2> offsets;
    // A random first direction keeps shakes from all looking alike.
    float degrees = Random::Range(0.f, 360.f);
    for (const float strength : FadingSwings(shake.Vibration, seconds)) {
        const float radians = qDegreesToRadians(degrees);
        offsets.push_back(Vector2(std::cos(radians), std::sin(radians)) * shake.Strength *
                          (shake.FadeOut ? strength : 1));
        // Turns to the opposite side, give or take the randomness. With randomness 0 the item
        // shakes to and fro along one line.
        degrees += 180 + Random::Range(-shake.Randomness, shake.Randomness);
    }
    return offsets;
}

// Puts a colour into a vector, in the order red, green, blue, alpha that TweenColor reads back by
// index.
QVector4D Channels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace

Tween TweenLocalScale(ObjectArg object, Vector2 to, const Timing& timing) {
    return TweenVector(object, LocalScale, SetLocalScale, to, timing);
}

Tween TweenLocalScale(ObjectArg object, float to, const Timing& timing) {
    return TweenLocalScale(object, Vector2(to, to), timing);
}

Tween TweenLocalPosition(ObjectArg object, Vector2 to, const Timing& timing) {
    return TweenVector(object, LocalPosition, SetLocalPosition, to, timing);
}

Tween TweenLocalX(ObjectArg object, float to, const Timing& timing) {
    return TweenAxis(object, 0, to, timing);
}

Tween TweenLocalY(ObjectArg object, float to, const Timing& timing) {
    return TweenAxis(object, 1, to, timing);
}

Tween TweenWorldPosition(ObjectArg object, Vector2 to, const Timing& timing) {
    return TweenVector(object, WorldPosition, SetWorldPosition, to, timing);
}

Tween TweenLocalRotation(ObjectArg object, float toDegrees, const Timing& timing) {
    const auto set = [=](float degrees) { SetLocalRotation(object, degrees); };
    return TweenTo(object, [=] { return LocalRotation(object); }, set, toDegrees, timing);
}

Tween TweenOpacity(ObjectArg object, float to, const Timing& timing) {
    const auto set = [=](qreal opacity) { object->setOpacity(opacity); };
    return TweenTo(object, [=] { return object->opacity(); }, set, to, timing);
}

Tween TweenAlpha(Graphic* graphic, float to, const Timing& timing) {
    const auto set = [=](qreal alpha) { graphic->SetAlpha(alpha); };
    return TweenTo(graphic, [=] { return graphic->Alpha(); }, set, to, timing);
}

Tween TweenColor(Graphic* graphic, const QColor& to, const Timing& timing) {
    const auto set = [=](QVector4D channels) {
        // Eases such as OutBack run past their target, which could push a channel outside the
        // range from 0 to 1.
        const auto channel = [&](int index) { return std::clamp(channels[index], 0.f, 1.f); };
        graphic->SetColor(QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3)));
    };
    return TweenTo(graphic, [=] { return Channels(graphic->Color()); }, set, Channels(to), timing);
}

Tween PunchLocalPosition(ObjectArg object, const Punch& punch, float seconds) {
    // Only this one passes on a snapping setting, which rounds offsets to whole units; the resting
    // position itself is not rounded.
    return TweenSwings(object, LocalPosition, SetLocalPosition, PunchOffsets(punch, seconds), seconds, punch.Snapping);
}

Tween PunchLocalScale(ObjectArg object, const Punch& punch, float seconds) {
    return TweenSwings(object, LocalScale, SetLocalScale, PunchOffsets(punch, seconds), seconds, false);
}

// The random directions are drawn during this call and kept in the tween, so its path is fixed
// before it starts.
Tween ShakeLocalPosition(ObjectArg object, const Shake& shake, float seconds) {
    return TweenSwings(object, LocalPosition, SetLocalPosition, ShakeOffsets(shake, seconds), seconds, false);
}

Tween ShakeLocalScale(ObjectArg object, const Shake& shake, float seconds) {
    return TweenSwings(object, LocalScale, SetLocalScale, ShakeOffsets(shake, seconds), seconds, false);
}

} // namespace Engine
