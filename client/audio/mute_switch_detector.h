// Where a phone's platform reports its mute switch, as the text "True" or "False".
#pragma once

#include <QString>

#include "engine/scene/component.h"
#include "sdk/core/events/event.h"

namespace Client {

class MuteSwitchDetector : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Vantor::Event<bool> onMuteSwitchChanged;

    bool isMuted() const { return false; }
    /// Raises the change with the parsed value; a text that is no boolean is logged and ignored.
    Q_INVOKABLE void OnMuteStateChanged(const QString& text);
};

} // namespace Client
