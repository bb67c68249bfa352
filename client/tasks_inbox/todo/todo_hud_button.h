// What the HUD's to-do button does, on the house view and on the boards alike: it opens the to-do list over whatever
// is shown.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class ToDoHudButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
