// How a motion is shaped over its duration: Qt's named eases, and the stored description of one tween.
#pragma once

#include <QEasingCurve>
#include <QList>
#include <QObject>

namespace Engine {

/// `Ease::OutBack` in C++ is `Easing.OutBack` in QML and "OutBack" in animation files.
using Ease = QEasingCurve::Type;

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Also knows "Step", which holds the start value to the very end. Throws for an unknown name.
QEasingCurve EaseNamed(const QString& name);

/// A curve from (0, 0) through cubic segments of six numbers each: two control points and the end point.
QEasingCurve BezierCurve(const QList<qreal>& segments);

/// A view's tuning of one of its tweens, set in QML as `appearTweenOptions { duration: 0.3; ease: Easing.OutBack }`.
struct TweenOptions {
    Q_GADGET
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(QEasingCurve::Type ease MEMBER NamedEase)
    Q_PROPERTY(QList<qreal> animationCurve MEMBER AnimationCurve)

public:
    enum class EaseMethod { Ease, AnimationCurve };

    float Duration = 0.25f;
    QEasingCurve::Type NamedEase = DefaultEase;
    QList<qreal> AnimationCurve = {};

    /// Giving a curve chooses it, so that the two settings cannot contradict each other.
    EaseMethod Method() const { return AnimationCurve.isEmpty() ? EaseMethod::Ease : EaseMethod::AnimationCurve; }
    QEasingCurve Curve() const;

    bool operator==(const TweenOptions&) const = default;
};

} // namespace Engine
