// Gives the views that all timed events share (the HUD's buttons, the reward bar, the event shop) the openers of the
// seasonal popups, for as long as the scene that holds it lives. `SeasonalPopupLinks {}` in the HUD.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class SeasonalPopupLinks : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Client
