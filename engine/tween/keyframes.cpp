/*
 * Turns JSON keys into a time-ordered list once, then finds values in it by binary search. The
 * order that the constructor enforces is what the search relies on.
 */
#include "engine/tween/keyframes.h"

#include <QJsonArray>
#include <algorithm>

#include "engine/tween/easing.h"
#include "sdk/core/exceptions.h"

namespace Engine {

Keyframes::Keyframes(const QJsonArray& keys) {
    for (const QJsonValue& entry : keys) {
        QJsonArray fields = entry.toArray();
        QEasingCurve approach;
        if (!fields.isEmpty() && fields.last().isString())
            approach = EaseNamed(fields.takeAt(fields.size() - 1).toString());

        const bool allNumbers =
            std::all_of(fields.begin(), fields.end(), [](const auto& field) { return field.isDouble(); });
        if (!allNumbers || fields.size() < 2 || fields.size() > 3) {
            throw Vantor::FormatException("A key is [seconds, value] or [seconds, x, y], then optionally an ease");
        }

        const auto time = static_cast<float>(fields[0].toDouble());
        // Equal times pass and make the value jump; a first key before 0 throws, since Duration()
        // is 0 while there are no keys.
        if (time < Duration()) throw Vantor::FormatException("Keys must be in the order of their times");
        _keys.push_back({time, {fields[1].toDouble(), fields.last().toDouble()}, std::move(approach)});
    }
}

QPointF Keyframes::At(float seconds) const {
    const auto next = std::ranges::upper_bound(_keys, seconds, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;

    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.Value;

    // The search leaves next->Time > seconds >= previous.Time, so the divisor is above 0. Linear
    // keys [1, 10] and [3, 20] at 1.5 s give a progress of 0.25, hence 12.5.
    const qreal progress = next->Approach.valueForProgress((seconds - previous.Time) / (next->Time - previous.Time));
    return previous.Value + (next->Value - previous.Value) * progress;
}

} // namespace Engine
