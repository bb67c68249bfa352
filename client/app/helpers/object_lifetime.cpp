/*
 * Ties an object's lifetime to scene loads, to its name or to its first start, and tells whether
 * an item is in a window.
 */
#include "client/app/helpers/object_lifetime.h"

#include "engine/scene/scenes.h"

namespace Client {

using namespace Engine;

bool EngineExtensions::IsAssetTemplate(ObjectArg object) {
    return object->window() == nullptr;
}

void KeepAliveDuringSceneChanges::Awake() {
    Scenes::KeepAcrossLoads(this);
}

void KeepOnlyOneInstance::Awake() {
    // The count includes this object, so only a second match makes it a duplicate.
    if (std::ranges::count(FindAllInScene<QQuickItem>(), Object()->objectName(), &QObject::objectName) > 1) {
        DestroyObject(this);
    }
}

void SelfDeletingObject::Start() {
    DestroyObject(this);
}

} // namespace Client
