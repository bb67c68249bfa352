// A value in a range, set by pressing or dragging along the item. One that is not interactable is a progress bar, which
// the kit builds from it as well.
#pragma once

#include <QQuickItem>

#include "engine/input/pointer.h"
#include "engine/scene/property.h"

namespace Engine {

class SliderGrip;

class Slider : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(float minValue MEMBER _minValue NOTIFY normalizedValueChanged)
    Q_PROPERTY(float maxValue MEMBER _maxValue NOTIFY normalizedValueChanged)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY normalizedValueChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable)
    /// The handle's centre travels the width less this.
    ENGINE_PROPERTY(qreal, handleWidth, 0)

public:
    using QQuickItem::QQuickItem;

    float Value() const;
    /// Kept within the range.
    void SetValue(float value);
    void SetRange(float minValue, float maxValue);
    float NormalizedValue() const;

    /// While it is not, presses and drags pass to what is around it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

Q_SIGNALS:
    void valueChanged();
    void normalizedValueChanged();
    /// A press or a drag moved the value, which a value set in any other way never tells.
    void moved();

private:
    friend class SliderGrip;

    void componentComplete() override;
    void MoveTo(Vector2 screenPoint);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _interactable = true;
    Ref<SliderGrip> _grip;
};

} // namespace Engine
