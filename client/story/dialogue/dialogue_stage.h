// What a line of dialogue does on the house map: camera moves, trigger animations, map characters and hotspots. The
// house map is the stage unless another is set; a stage says which of its parts exist, and a line leaves out the steps
// of the parts that do not.
#pragma once

#include <functional>

#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/story/camera_targets.h"
#include "logic/player/story/dialog_item_info.h"

namespace Client {

class IDialogueStage {
public:
    using Callback = std::function<void()>;

    virtual ~IDialogueStage() = default;

    /// Whether the map camera exists yet.
    virtual bool CameraReady() const = 0;
    virtual bool HasPositionFinder() const = 0;
    virtual void MoveCameraToTarget(GameLogic::CameraTargetName target) = 0;
    virtual void ScrollCameraToTarget(GameLogic::CameraTargetName target, Callback onScrolled) = 0;
    virtual void ScrollCameraToHotspot(GameLogic::HotspotId hotspot, Callback onScrolled) = 0;
    /// `None` leaves the zoom as it is.
    virtual void TweenZoomTo(GameLogic::CameraZoomTarget zoom) = 0;
    /// Holds back or gives back the camera's input on behalf of the dialogues.
    virtual void SetCameraInputBlocked(bool blocked) = 0;

    virtual bool HasPermanentAnimations() const = 0;
    /// Turns the object's skeleton updates on where it has a skeleton, and plays and stores the animation in any case.
    virtual void PlayTriggerAnimation(const GameLogic::AnimationFormat& animation) = 0;
    /// Sends the animation's event on its track to the object's animation runner once more, where it has one.
    virtual void RepeatTriggerEvent(const GameLogic::AnimationFormat& animation) = 0;

    virtual bool HasMapCharacters() const = 0;
    virtual void AddTemporaryMapCharacterEvent(const GameLogic::MapCharacterEventDefinition& definition) = 0;
    virtual void RemoveTemporaryMapCharacterEvents(GameLogic::MapCharacterType character) = 0;

    /// Whether the hotspot controller exists yet.
    virtual bool HotspotsReady() const = 0;
    virtual void ActivateHotspot(GameLogic::HotspotId hotspot) = 0;
};

/// Never null.
IDialogueStage* DialogueStage();
/// Null goes back to the house map.
void SetDialogueStage(IDialogueStage* stage);

} // namespace Client
