/*
 * Turns a press or drag into a share of the handle's travel and that into a value. The grip passes
 * pointer positions to `MoveTo`, which goes through `SetValue` like any other change and adds
 * `moved`.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"

namespace Engine {

// A component of its own, because only a component's hold on the pointer can be switched off.
class SliderGrip : public Component, public IPointerHandler, public IDragHandler {
public:
    explicit SliderGrip(Slider& slider) : _slider(slider) {}

    void OnPointerDown(const PointerEvent& event) override { _slider.MoveTo(event.Position); }
    void OnDrag(const PointerEvent& event) override { _slider.MoveTo(event.Position); }

private:
    Slider& _slider;
};

float Slider::Value() const {
    // The raw value stays stored: 8 reads as 1 in a range up to 1, and as 8 again once the range
    // reaches 10. If the limits are crossed, the minimum wins.
    return std::max(_minValue, std::min(_value, _maxValue));
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;

    const float before = Value();
    _value = value;
    if (Value() == before) return;

    Q_EMIT normalizedValueChanged();
    Q_EMIT valueChanged();
}

void Slider::SetRange(float minValue, float maxValue) {
    const float before = Value();
    _minValue = minValue;
    _maxValue = maxValue;
    Q_EMIT normalizedValueChanged();
    if (Value() != before) Q_EMIT valueChanged();
}

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? (Value() - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Made on first need, so a mere progress bar gets no grip. Before completion the wish is only
    // stored, and `componentComplete` applies it.
    if (interactable && !_grip && isComponentComplete()) _grip = AddComponent<SliderGrip>(this, *this);
    if (_grip) _grip->SetEnabled(interactable);
}

void Slider::componentComplete() {
    QQuickItem::componentComplete();
    SetInteractable(_interactable);
}

void Slider::MoveTo(Vector2 screenPoint) {
    const qreal travel = width() - _handleWidth;
    if (travel <= 0) return;

    // With a width of 220 and a handle of 20, a press at 60 gives (60 - 10) / 200 = 0.25. Shares
    // outside 0 to 1 are cut off by `Value`.
    const qreal share = (WorldToItem(this, screenPoint).x() - _handleWidth / 2) / travel;
    const float before = Value();
    SetValue(std::lerp(_minValue, _maxValue, static_cast<float>(share)));
    if (Value() != before) Q_EMIT moved();
}

} // namespace Engine
