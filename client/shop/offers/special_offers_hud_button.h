// The HUD's special-offers button: shown on the house view while the "OffersPopup" placement has offers, with the time
// that the nearest of them has left and a red dot for a set the player has not seen. It says what a tap on it does,
// and opens the special offers by themselves once after the HUD has started, when their time has come.
#pragma once

#include "client/ui/buttons/red_dot_indicator.h"
#include "client/ui/timers/timer_control.h"
#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

/// Whether the special offers may open by themselves at the start of a session. Tests of other screens keep them shut.
struct SpecialOffersSettings {
    bool OpenAtSessionStart = true;
};

class SpecialOffersHudButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, button)
    ENGINE_OPTIONAL_REFERENCE(Client::TimerControl, timer)
    ENGINE_OPTIONAL_REFERENCE(Client::RedDotIndicator, redDot)
    ENGINE_PROPERTY(float, pollSeconds, 1)

protected:
    void Awake() override;
    void Start() override;

private:
    void Recheck();

    Vantor::Subscription _taps;
    Vantor::Nullable<Vantor::VantTime> _shownDeadline;
    bool _autoShowTried = false;
};

} // namespace Client
