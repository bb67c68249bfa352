// The developer menu's manager. The menu is kept in the scene for developers who bring it back, but the game as it
// ships shows nothing of it: when the manager starts, it destroys the menu's top object, two levels above its own.
#pragma once

#include "engine/scene/component.h"

namespace Client {

class DebugManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, content)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, debugButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, ingameConsoleButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, debugCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, itemCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, logsCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, hotSpotCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoPanelCanvas)
    /// How many of the recently used actions the history holds.
    ENGINE_PROPERTY(int, historyLimit, 10)

protected:
    void Start() override;
};

} // namespace Client
