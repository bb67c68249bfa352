// A button that is on or off, and the group in which at most one is on. The kit gives them their looks.
#pragma once

#include "engine/controls/button.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a click on the toggle that is on may leave none on.
    ENGINE_PROPERTY(bool, allowSwitchOff, false)

    friend class Toggle;

    Ref<Toggle> _current;
};

class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Engine::ToggleGroup* group READ Group WRITE SetGroup)
    /// Glides between 0 for off and 1 for on, for the look to follow.
    ENGINE_OBSERVABLE(float, onAmount, 0)

public:
    using Button::Button;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    /// Changes the look but does not raise `valueChanged` for this toggle.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

Q_SIGNALS:
    void valueChanged(bool on);
    void isOnChanged();

private:
    void TakeOverGroup();
    void Glide();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Tween _glide;
};

} // namespace Engine
