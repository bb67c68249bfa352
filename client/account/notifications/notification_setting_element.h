// One switch of the notifications popup: a category, or the master switch above them. The row keeps its own state and
// calls back with each change.
#pragma once

#include <functional>

#include "engine/controls/button.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"

namespace Client {

class NotificationSettingElement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, categoryText)
    ENGINE_REFERENCE(Engine::Label, labelButtonText)
    ENGINE_REFERENCE(Engine::Button, button)
    ENGINE_REFERENCE(QQuickItem, backgroundOn)
    ENGINE_REFERENCE(QQuickItem, backgroundOff)
    ENGINE_REFERENCE(QQuickItem, backgroundDisabledOverlay)

public:
    using Callback = std::function<void(bool on)>;

    void SetState(bool on, Callback callback, const std::string& label);
    /// Calls back with the state.
    void SetState(bool on);
    void SetButtonInteractable(bool interactable);
    bool IsOn() const { return _isOn; }

    Q_INVOKABLE void ButtonClicked();

private:
    void DoVisualUpdate();

    Callback _buttonCallback;
    bool _isOn = false;
};

} // namespace Client
