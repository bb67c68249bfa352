/*
 * Tracks whether a pooled object is on loan and moves it under the pool's storage item when it
 * comes back. The skeleton variant runs the base step first and then switches the skeleton's
 * updates on or off to match. Initialize has to come before the first return, because it supplies
 * the storage.
 */
#include "client/app/pools/object_pool_element.h"

#include "client/ui/animation/skeleton_handler.h"
#include "engine/input/input.h"

namespace Client {

using namespace Engine;

void ObjectPoolElement::Initialize(ElementPool& pool, QQuickItem* storage) {
    _parentPool = &pool;
    _storage = storage;
}

void ObjectPoolElement::Commission() {
    _isLoaned = true;
}

void ObjectPoolElement::Decommission() {
    _isLoaned = false;
    // With no storage to park under, the object destroys itself instead of staying in the scene
    // under its last parent.
    if (_storage) {
        SetParent(this, _storage, Keep::Local);
    } else {
        DestroyObject(this);
    }
}

void SkeletonAwareObjectPoolElement::Initialize(ElementPool& pool, QQuickItem* storage) {
    ObjectPoolElement::Initialize(pool, storage);
    RequireComponent<SkeletonHandler>(this)->DisableSkeletonUpdatesAfterDelay();
}

void SkeletonAwareObjectPoolElement::Commission() {
    ObjectPoolElement::Commission();
    // A missing handler is tolerated here, whereas Initialize requires one.
    if (SkeletonHandler* skeleton = Skeleton()) skeleton->EnableSkeletonUpdates();
}

void SkeletonAwareObjectPoolElement::Decommission() {
    ObjectPoolElement::Decommission();
    if (SkeletonHandler* skeleton = Skeleton()) {
        skeleton->DisableSkeletonUpdatesAfterDelay();
        skeleton->SetColorWhite();
    }
}

SkeletonHandler* SkeletonAwareObjectPoolElement::Skeleton() const {
    return GetComponent<SkeletonHandler>(this);
}

void SkeletonAwareObjectPoolElement::ChangeSkin(const std::string& skinName) {
    if (SkeletonHandler* skeleton = Skeleton()) skeleton->ChangeSkin(skinName);
}

void UseAsPoolStorage(ObjectArg object) {
    object->setOpacity(0);
    SetIgnoresPointer(object, true);
}

} // namespace Client
