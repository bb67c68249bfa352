// The anchor of one hotspot on the map: the scene puts one, tagged "Hotspots", where its marker is to stand. The
// hotspot controller finds them and hangs the pooled marker visual on them.
#pragma once

#include "engine/scene/component.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class HotspotMarker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The hotspot's name, as its sheet row writes it.
    ENGINE_PROPERTY(QString, uniqueId)

public:
    /// `None` for an empty or unknown name; an unknown one is logged.
    GameLogic::HotspotId UniqueId() const;
    void SetUniqueId(GameLogic::HotspotId id);
};

} // namespace Client
