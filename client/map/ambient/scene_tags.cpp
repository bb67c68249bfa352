/*
 * Scans the scene anew on each call, keeps nothing between calls, and returns an empty vector when
 * no tag matches.
 */
#include "client/map/ambient/scene_tags.h"

#include <QQuickItem>

#include "engine/scene/object.h"

namespace Client {

std::vector<QQuickItem*> FindObjectsWithTag(std::string_view tag) {
    std::vector<QQuickItem*> tagged;
    for (QQuickItem* object : Engine::FindAllInScene<QQuickItem>()) {
        if (Engine::TagOf(object) == tag) tagged.push_back(object);
    }
    return tagged;
}

} // namespace Client
