/*
 * Turns a name, a list of Bezier numbers or a tween's options into a Qt easing curve. In the
 * options, a list that is not empty wins over the named ease.
 */
#include "engine/tween/easing.h"

#include <QMetaEnum>
#include <QPointF>

#include "sdk/core/exceptions.h"

namespace Engine {

QEasingCurve EaseNamed(const QString& name) {
    if (name == u"Step") {
        QEasingCurve step;
        // Gives 0 at 0.99 and jumps to 1 only at the end.
        step.setCustomType([](qreal progress) { return progress < 1 ? 0.0 : 1.0; });
        return step;
    }

    const int type = QMetaEnum::fromType<Ease>().keyToValue(name.toUtf8().constData());
    // From BezierSpline on, the types need control points or a function, which a name alone cannot
    // supply.
    if (type < 0 || type >= Ease::BezierSpline) throw Vantor::ArgumentException("Unknown ease " + name.toStdString());
    return QEasingCurve(static_cast<Ease>(type));
}

QEasingCurve BezierCurve(const QList<qreal>& segments) {
    constexpr qsizetype SegmentSize = 6;
    if (segments.isEmpty() || segments.size() % SegmentSize != 0) {
        throw Vantor::ArgumentException("An animation curve takes six numbers for each segment");
    }

    QEasingCurve curve(Ease::BezierSpline);
    for (qsizetype i = 0; i < segments.size(); i += SegmentSize) {
        // Reads the pair at index within the segment that starts at i; index 2 takes numbers i + 4
        // and i + 5, the end point.
        const auto point = [&](qsizetype index) {
            return QPointF(segments[i + 2 * index], segments[i + 2 * index + 1]);
        };
        curve.addCubicBezierSegment(point(0), point(1), point(2));
    }
    return curve;
}

QEasingCurve TweenOptions::Curve() const {
    return Method() == EaseMethod::AnimationCurve ? BezierCurve(AnimationCurve) : QEasingCurve(NamedEase);
}

} // namespace Engine
