// Two looks of an on/off switch: a pair of objects that follow a toggle, and the settings' animated sound switch.
#pragma once

#include "engine/controls/toggle.h"
#include "engine/scene/component.h"

namespace Client {

class ToggleButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The component's own object when not given.
    ENGINE_OPTIONAL_REFERENCE(Engine::Toggle, toggle)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, objectOn)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, objectOff)

protected:
    void Awake() override;

private:
    void ShowValue();
};

/// Only shows the state; the settings view is what switches the audio. It stands beside an `AnimationRunner`.
class AudioToggleButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum ToggleButtonType { SoundEffects = 0, Music = 1 };
    Q_ENUM(ToggleButtonType)

private:
    ENGINE_PROPERTY(ToggleButtonType, type, SoundEffects)

public:
    bool ToggledOn() const { return _toggledOn; }
    void SetState(bool on);
    void Appear();
    void Disappear();

protected:
    void Start() override;

private:
    void Send(QAnyStringView event, QAnyStringView track);

    bool _toggledOn = true;
};

} // namespace Client
