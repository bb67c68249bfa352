/*
 * Runs one on/off row, whose text and backgrounds are drawn from the stored state and from whether
 * the button can be pressed.
 */
#include "client/account/notifications/notification_setting_element.h"

#include "client/ui/texts/loc_man.h"
#include "engine/scene/object.h"

namespace Client {

// Stores the callback without calling it, so filling a popup changes no setting.
void NotificationSettingElement::SetState(bool on, Callback callback, const std::string& label) {
    _isOn = on;
    _buttonCallback = std::move(callback);
    _categoryText->SetText(label);
    DoVisualUpdate();
}

void NotificationSettingElement::SetState(bool on) {
    // Stored before the callback runs: the popup's callbacks read IsOn on the master row, and an
    // old value there would make them switch it off again without end.
    _isOn = on;
    if (_buttonCallback) _buttonCallback(on);
    DoVisualUpdate();
}

void NotificationSettingElement::ButtonClicked() {
    _isOn = !_isOn;
    if (_buttonCallback) _buttonCallback(_isOn);
    DoVisualUpdate();
}

void NotificationSettingElement::SetButtonInteractable(bool interactable) {
    if (!_button) return;
    _button->SetInteractable(interactable);
    Engine::SetActive(_backgroundDisabledOverlay, !interactable);
}

void NotificationSettingElement::DoVisualUpdate() {
    _labelButtonText->SetText(LocMan::Get(_isOn ? "Button_On" : "Button_Off"));
    Engine::SetActive(_backgroundOn, _isOn);
    Engine::SetActive(_backgroundOff, !_isOn);
    Engine::SetActive(_backgroundDisabledOverlay, !_button->IsInteractable());
}

} // namespace Client
