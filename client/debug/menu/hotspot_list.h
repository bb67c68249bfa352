// The developer menu's list of hotspots to open at once: an entry for each, whose button makes its hotspot visible and
// brings the camera to it.
#pragma once

#include <vector>

#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/scroll/scroll_rect.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class HotspotListEntry : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(Engine::Label, labelField)
    ENGINE_REFERENCE(Engine::Label, buttonText)

public:
    GameLogic::HotspotId HotspotId() const { return _hotspotId; }
    /// Shows the hotspot's name.
    void SetHotspotId(GameLogic::HotspotId hotspotId);

    /// Makes the hotspot visible unless it is visible or done already, which the map warns of, and shows it.
    Q_INVOKABLE void ActivateHotspot();

private:
    GameLogic::HotspotId _hotspotId{};
};

class HotspotListPopulator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_REFERENCE(QQuickItem, content)
    ENGINE_REFERENCE(Engine::Template, entry)
    ENGINE_OPTIONAL_REFERENCE(Engine::ScrollRect, scrollRect)

public:
    /// An entry for each, in order, and the list scrolled to its end.
    void Populate(const std::vector<GameLogic::HotspotId>& hotspots);
};

} // namespace Client
