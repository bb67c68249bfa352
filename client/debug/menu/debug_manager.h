// The developer menu's manager. The menu is kept in the scene for developers who bring it back, but the game as it
// ships shows nothing of it: when the manager starts, it destroys the menu's top object, two levels above its own.
#pragma once

#include <vector>

#include "client/debug/menu/debug_controls.h"
#include "client/debug/menu/hotspot_list.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace Client {

class DebugManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, content)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, debugButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, ingameConsoleButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, debugCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, itemCanvas)
    ENGINE_OPTIONAL_REFERENCE(DebugItemListPopulator, itemListPopulator)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, logsCanvas)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, hotSpotCanvas)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, debugButtonText)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, timers)
    // The info panel.
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, infoPanelCanvas)
    ENGINE_OPTIONAL_REFERENCE(Engine::Label, infoPanelText)
    // A category's tab, an action's button and an entry of the history.
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, debugTabButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, debugActionButton)
    ENGINE_OPTIONAL_REFERENCE(Engine::Template, debugHistoryActionButton)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, categoryTabLayoutParent)
    ENGINE_OPTIONAL_REFERENCE(QQuickItem, actionButtonLayoutParent)
    /// How many of the recently used actions the history holds.
    ENGINE_PROPERTY(int, historyLimit, 10)
    ENGINE_OPTIONAL_REFERENCE(HotspotListPopulator, hotspotListPopulator)

public:
    /// The hotspots that the menu's list would offer; the menu goes before it fills the list.
    std::vector<GameLogic::HotspotId> HotspotIdsToList;

protected:
    void Start() override;
};

} // namespace Client
