// Two switches of the map scene: the whole map goes while a merge board is open (the board view flips it), and the
// placeholder map goes at start, after which the hotspots and the debris are looked for again.
#pragma once

#include "client/app/singleton.h"

namespace Client {

class MapVisibilityController : public SceneBoundSingleton<MapVisibilityController> {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, mapParent)

public:
    void HideAllMapObjects();
    void ShowAllMapObjects();
};

class PlaceholderMapToggle : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, objectToToggle)

public:
    void SetPlaceholderMapActive(bool active);
    Q_INVOKABLE void TogglePlaceholderMap() {}

protected:
    void Start() override;
};

} // namespace Client
