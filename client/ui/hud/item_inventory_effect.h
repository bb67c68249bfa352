// The inventory button's answer to a drag: it opens up while an item can be dropped on it, and gulps when one is.
#pragma once

#include "client/ui/animation/animation_runner.h"
#include "engine/graphics/label.h"

namespace Client {

class ItemInventoryEffect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Client::AnimationRunner, animationRunner)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, numberText)

public:
    void Show() { _animationRunner->HandleManualEvent("Show"); }
    void Hide() { _animationRunner->HandleManualEvent("Hide"); }
    void AddItem() { _animationRunner->HandleManualEvent("AddItem"); }

    void SetValue(int value) {
        if (value == _currentValue) return;
        if (_numberText) _numberText->SetText(QString::number(value));
        if (_visible ? value == 0 : value > 0) {
            _visible = !_visible;
            _animationRunner->HandleManualEvent(_visible ? "Appear" : "Disappear");
        }
        _currentValue = value;
    }

private:
    int _currentValue = 0;
    bool _visible = false;
};

} // namespace Client
