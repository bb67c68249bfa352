/*
 * Climbs to the manager's grandparent and destroys it; `top` is null when there is no parent.
 */
#include "client/debug/menu/debug_manager.h"

namespace Client {

void DebugManager::Start() {
    QQuickItem* parent = Engine::ParentOf(this);
    QQuickItem* top = parent ? Engine::ParentOf(parent) : nullptr;
    Engine::DestroyObject(top);
}

} // namespace Client
