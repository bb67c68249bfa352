// Signs that a scroll view holds more than it shows.
#pragma once

#include <QColor>

#include "engine/graphics/graphic.h"
#include "engine/scene/component.h"
#include "engine/scroll/scroll_rect.h"

namespace Client {

/// Shows an image while the view is further than a threshold from its normalized position 0.
class ScrollIndicator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Direction { Vertical, Horizontal };
    Q_ENUM(Direction)

    Q_INVOKABLE void Check();
    /// For the scroll view's `onValueChanged`.
    Q_INVOKABLE void OnScroll(QVector2D position) { Check(); }

protected:
    void Start() override;

private:
    ENGINE_REFERENCE(Engine::ScrollRect, scrollRect)
    /// Switched on and off, so it must be another object than the indicator's own.
    ENGINE_REFERENCE(QQuickItem, indicatorImage)
    ENGINE_PROPERTY(Direction, direction)
    ENGINE_PROPERTY(float, hideThreshold, 0.05f)
    ENGINE_PROPERTY(int, initialCheckFramesDelay, 3)

    float PositionAlongDirection() const;
};

/// A component of a `ScrollRect` that fades the shadows at its edges as the view nears an end.
class ScrollRectImageColorLerper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, leftFadeImage)
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, topFadeImage)
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, rightFadeImage)
    ENGINE_OPTIONAL_REFERENCE(Engine::Graphic, bottomFadeImage)
    /// The normalized distance from an end over which a shadow fades.
    ENGINE_PROPERTY(float, uniformStaticRange, 0.05f)
    ENGINE_PROPERTY(QColor, maxValueColor, Qt::black)
    ENGINE_PROPERTY(QColor, minValueColor, 0, 0, 0, 0)

protected:
    void OnEnable() override;
    void OnDisable() override { _scrolling.Reset(); }

private:
    void Apply(Engine::Vector2 position);
    void Fade(Engine::Graphic* image, bool scrolls, float distanceFromEnd) const;

    Vantor::Subscription _scrolling;
};

} // namespace Client
