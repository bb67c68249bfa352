// What the HUD's daily-tasks button does: it opens the day's tasks over the house view.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class DailyTasksHudButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
