// The feel of the standard button: it shrinks while pressed, reports clicks, and shows and hides its object by scaling.
// Every button of the kit has one as its `tweened`.
#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Client {

class TweenedButton : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_PROPERTY(float, pressedScale, 0.9f)
    ENGINE_PROPERTY(float, pressTweenDurationSec, 0.1f)
    ENGINE_PROPERTY(Engine::TweenOptions, appearTweenOptions, 0.25f, Engine::Ease::OutBack)
    ENGINE_PROPERTY(Engine::TweenOptions, disappearTweenOptions, 0.15f, Engine::Ease::InBack)

public:
    /// Animated, these do nothing to a button that is already active or inactive. Clicks are ignored meanwhile.
    void Show(bool instant = false);
    void Hide(bool instant = false);

    /// On an `Engine::Button` this is that button's own switch, so that its look follows.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

Q_SIGNALS:
    /// For QML handlers, which hear of a click before the listeners of `Pressed`.
    void pressed();
    void Pressed();
    void OnVisible();
    void OnHidden();

protected:
    void Awake() override { DefaultScale(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Read on first use, which can be before the component wakes.
    Engine::Vector2 DefaultScale();
    void TweenPress(float scale);
    void FinishShowing();
    void FinishHiding();

    std::optional<Engine::Vector2> _defaultScale;
    bool _animating = false;
    bool _interactable = true;
    Engine::Tween _interactionTween;
};

} // namespace Client
