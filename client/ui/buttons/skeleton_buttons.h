// Buttons whose look is a skeleton. Each stands in the `Skeleton` item, beside its handler and its runner.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Client {

/// Comes and goes with the runner's events "Appear" and "Disappear".
class AnimatedButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    /// The object is deactivated when its animation "Disappear" ends.
    void Hide();
    void Switch(bool shown);

protected:
    void Awake() override;

private:
    bool _desiredState = true;
};

/// Plays "Tapped" when it is pressed.
class ButtonWithSkeleton : public Engine::Component, public Engine::IPointerHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

Q_SIGNALS:
    void clicked();
};

} // namespace Client
