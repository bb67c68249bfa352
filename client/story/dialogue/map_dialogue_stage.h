// The house map as the stage of the dialogues: its camera, its named camera targets, its permanent animations, its
// characters and its hotspots, each asked for anew, since the map comes and goes with its scene.
#pragma once

#include "client/story/dialogue/dialogue_stage.h"

namespace Client {

class MapDialogueStage final : public IDialogueStage {
public:
    bool CameraReady() const override;
    bool HasPositionFinder() const override;
    void MoveCameraToTarget(GameLogic::CameraTargetName target) override;
    void ScrollCameraToTarget(GameLogic::CameraTargetName target, Callback onScrolled) override;
    void ScrollCameraToHotspot(GameLogic::HotspotId hotspot, Callback onScrolled) override;
    void TweenZoomTo(GameLogic::CameraZoomTarget zoom) override;
    void SetCameraInputBlocked(bool blocked) override;

    bool HasPermanentAnimations() const override;
    void PlayTriggerAnimation(const GameLogic::AnimationFormat& animation) override;
    void RepeatTriggerEvent(const GameLogic::AnimationFormat& animation) override;

    bool HasMapCharacters() const override;
    void AddTemporaryMapCharacterEvent(const GameLogic::MapCharacterEventDefinition& definition) override;
    void RemoveTemporaryMapCharacterEvents(GameLogic::MapCharacterType character) override;

    bool HotspotsReady() const override;
    void ActivateHotspot(GameLogic::HotspotId hotspot) override;
};

} // namespace Client
