// The house view's door to the calendar of story events: shown on the house view once one is open to the player,
// and opening the calendar when nothing else is open.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class EventCalendarHudButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, button)

public:
    Q_INVOKABLE void Tapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CheckRegularly();
    void CheckAvailability();

    Vantor::Subscription _boardTransitions;
};

} // namespace Client
