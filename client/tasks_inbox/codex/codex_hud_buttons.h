// What the HUD's codex button does: it opens the codex, unless a popup is open.
#pragma once

#include "engine/scene/component.h"
#include "sdk/core/events/subscription.h"

namespace Client {

class CodexHudButtons : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    Vantor::Subscription _registration;
};

} // namespace Client
