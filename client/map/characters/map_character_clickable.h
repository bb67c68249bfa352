// A tap on a story character of the map, unless it ended a pan of the map: the character turns to the player, talks
// and says one of its lines. The character controller answers it.
#pragma once

#include "client/map/scene/map_tap_handler.h"

namespace Client {

class MapCharacterClickable : public MapTapHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The character's own object, which the controller knows it by.
    ENGINE_REFERENCE(QQuickItem, character)

protected:
    /// A character does not answer while a popup is open.
    bool HoldsTapBack() const override;
    void Tapped() override;
};

} // namespace Client
