#include "client/story/dialogue/map_dialogue_stage.h"

#include "client/map/camera/camera_sources.h"
#include "client/map/camera/map_camera.h"
#include "client/map/characters/map_character_controller.h"
#include "client/map/debris/trigger_animations.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/ui/animation/animation_runner.h"
#include "client/ui/animation/skeleton_handler.h"

namespace Client {

bool MapDialogueStage::CameraReady() const {
    return MapCamera::Instance() != nullptr;
}

bool MapDialogueStage::HasPositionFinder() const {
    return Engine::FindInScene<ICameraTargets>() != nullptr;
}

void MapDialogueStage::MoveCameraToTarget(GameLogic::CameraTargetName target) {
    const ICameraTargets* targets = Engine::FindInScene<ICameraTargets>();
    MapCamera* camera = MapCamera::Instance();
    if (!targets || !camera) return;
    camera->MoveToWorldPosition(targets->GetCameraTargetPosition(target));
    // Once the scene is over, the player goes on from where it leaves the camera.
    camera->KeepMarkersClearOfHud();
}

void MapDialogueStage::ScrollCameraToTarget(GameLogic::CameraTargetName target, Callback onScrolled) {
    MapCamera* camera = MapCamera::Instance();
    if (!camera) return;
    camera->ScrollToCameraTarget(target, [camera = Engine::Ref<MapCamera>(camera), onScrolled = std::move(onScrolled)] {
        if (camera) camera->KeepMarkersClearOfHud();
        if (onScrolled) onScrolled();
    });
}

void MapDialogueStage::ScrollCameraToHotspot(GameLogic::HotspotId hotspot, Callback onScrolled) {
    if (MapCamera* camera = MapCamera::Instance()) camera->ScrollToHotspot(hotspot, std::move(onScrolled));
}

void MapDialogueStage::TweenZoomTo(GameLogic::CameraZoomTarget zoom) {
    if (MapCamera* camera = MapCamera::Instance()) camera->TweenZoomTo(zoom);
}

void MapDialogueStage::SetCameraInputBlocked(bool blocked) {
    MapCamera* camera = MapCamera::Instance();
    if (!camera) return;
    if (blocked)
        camera->DisableInputDialogueRunner();
    else
        camera->AllowInputDialogueRunner();
}

bool MapDialogueStage::HasPermanentAnimations() const {
    return Engine::FindInScene<ITriggerAnimations>() != nullptr;
}

// An object without a skeleton, or none of that name, still has its animation stored: the map shows it when the object
// comes.
void MapDialogueStage::PlayTriggerAnimation(const GameLogic::AnimationFormat& animation) {
    ITriggerAnimations* animations = Engine::FindInScene<ITriggerAnimations>();
    if (!animations) return;

    if (QQuickItem* object = Engine::FindObject(QString::fromStdString(animation.GameObjectName)))
        if (auto* skeleton = Engine::GetComponentInChildren<SkeletonHandler>(object)) skeleton->EnableSkeletonUpdates();
    animations->PlayTriggerAnimation(animation.GameObjectName, animation.TrackName, animation.SkeletonName,
                                     animation.FinalState);
}

void MapDialogueStage::RepeatTriggerEvent(const GameLogic::AnimationFormat& animation) {
    QQuickItem* object = Engine::FindObject(QString::fromStdString(animation.GameObjectName));
    auto* runner = object ? Engine::GetComponentInChildren<AnimationRunner>(object) : nullptr;
    if (runner)
        runner->HandleManualEvent(QString::fromStdString(animation.SkeletonName),
                                  QString::fromStdString(animation.TrackName));
}

bool MapDialogueStage::HasMapCharacters() const {
    return MapCharacterController::Singleton() != nullptr;
}

void MapDialogueStage::AddTemporaryMapCharacterEvent(const GameLogic::MapCharacterEventDefinition& definition) {
    if (MapCharacterController* characters = MapCharacterController::Singleton())
        characters->AddTemporaryMapCharacterEventDefinition(definition);
}

void MapDialogueStage::RemoveTemporaryMapCharacterEvents(GameLogic::MapCharacterType character) {
    if (MapCharacterController* characters = MapCharacterController::Singleton())
        characters->RemoveTemporaryMapCharacterEventDefinitionForCharacterType(character);
}

bool MapDialogueStage::HotspotsReady() const {
    return HotspotController::Instance() != nullptr;
}

void MapDialogueStage::ActivateHotspot(GameLogic::HotspotId hotspot) {
    if (HotspotController* hotspots = HotspotController::Instance()) hotspots->TryToActivateHotspot(hotspot, true);
}

} // namespace Client
