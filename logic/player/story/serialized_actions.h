// What a scripted event can do when its moment has come.
#pragma once

#include "logic/player/story/scripted_event.h"
#include "logic/player/story/story_ids.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

namespace SerializedActionTypes {
// These numbers are the type codes in the serialization tables, one for each action class, so they
// must stay distinct and keep their meaning for data already written.
inline constexpr int32_t FinalizeHotspot = 1;
inline constexpr int32_t TriggerDialogue = 2;
inline constexpr int32_t TriggerVideo = 3;
inline constexpr int32_t TriggerSlideShow = 4;
} // namespace SerializedActionTypes

/// Runs the finalization actions of a completed hotspot, once only.
class FinalizeHotspotSerializedAction final : public ISerializedAction {
public:
    // Execute follows this reference without a check, so it must be set before the action runs.
    VantRef<HotspotDefinition> Hotspot;

    FinalizeHotspotSerializedAction() = default;
    explicit FinalizeHotspotSerializedAction(VantRef<HotspotDefinition> hotspot) : Hotspot(hotspot) {}

    VantActionResult Execute(PlayerModel& player) const override;
};
VANT_DECLARE(FinalizeHotspotSerializedAction);

// Execute passes the key to the client listener and changes nothing in the player model itself.
class TriggerDialogueSerializedAction final : public ISerializedAction {
public:
    // The field has the same name as its type and hides it inside the class, so the type is
    // written with its namespace here and in the constructor.
    GameLogic::StoryDefinitionId StoryDefinitionId;

    TriggerDialogueSerializedAction() = default;
    explicit TriggerDialogueSerializedAction(GameLogic::StoryDefinitionId storyDefinitionId)
        : StoryDefinitionId(storyDefinitionId) {}

    VantActionResult Execute(PlayerModel& player) const override;
};
VANT_DECLARE(TriggerDialogueSerializedAction);

// Holds only the key. Execute does not look the video up, so the listener receives the key as it
// stands.
class TriggerVideoSerializedAction final : public ISerializedAction {
public:
    GameLogic::VideoId VideoId;

    TriggerVideoSerializedAction() = default;
    explicit TriggerVideoSerializedAction(GameLogic::VideoId videoId) : VideoId(videoId) {}

    VantActionResult Execute(PlayerModel& player) const override;
};
VANT_DECLARE(TriggerVideoSerializedAction);

// Works as the video action does, through the listener's TriggerSlideShow.
class TriggerSlideShowSerializedAction final : public ISerializedAction {
public:
    GameLogic::SlideShowId SlideShowId;

    TriggerSlideShowSerializedAction() = default;
    explicit TriggerSlideShowSerializedAction(GameLogic::SlideShowId slideShowId) : SlideShowId(slideShowId) {}

    VantActionResult Execute(PlayerModel& player) const override;
};
VANT_DECLARE(TriggerSlideShowSerializedAction);

} // namespace GameLogic
