// One line of a dialogue, with everything that happens on the map while it is shown.
#pragma once

#include <string>
#include <vector>

#include "logic/player/decorations/map_character_event.h"
#include "logic/player/story/camera_targets.h"
#include "logic/player/story/dialog_enums.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

VANT_STRING_ID(DialogItemId);

/// An animation to play on a map object, and the state that the object keeps afterwards.
struct AnimationFormat {
    /// Empty for no animation.
    std::string GameObjectName;
    std::string TrackName;
    std::string SkeletonName;
    std::string FinalState;
};

/// What a line and its sheet row have in common.
struct DialogItemStaging {
    GameLogic::DialogItemId DialogItemId;
    Nullable<std::string> LocalizationId;
    GameLogic::DialogMode DialogMode{};
    DialogCharacterState LeftCharacterState{};
    DialogCharacterType LeftCharacter{};
    bool LeftSpeaks = false;
    bool RightSpeaks = false;
    DialogCharacterType RightCharacter{};
    DialogCharacterState RightCharacterState{};
    /// With neither this nor `WaitForEndOfScrolling`, the dialogue moves on by itself.
    bool WaitConfirmation = false;
    bool WaitForEndOfScrolling = false;
    /// The text appears after the speech bubble's transition rather than at once.
    bool NeedsTransition = false;

    // Only the first of these three that is set moves the camera.
    CameraTargetName MoveToCameraTarget{};
    CameraTargetName ScrollToCameraTarget{};
    HotspotId ScrollToHotSpot{};

    GameLogic::CameraZoomTarget CameraZoomTarget{};
    HotspotId ActivateHotSpot{};
    Nullable<std::vector<DialogLayoutEvent>> LayoutEvents;
    Nullable<std::string> AnimationGameObjectName;
    Nullable<std::string> AnimationTrackName;
    Nullable<std::string> AnimationSkeletonName;
    Nullable<std::string> AnimationFinalState;
    /// The characters whose temporary appearances end.
    Nullable<std::vector<MapCharacterType>> ResetMapCharacters;
};

struct DialogItemInfo : IGameConfigData<DialogItemId>, DialogItemStaging {
    /// Temporary appearances that begin with the line.
    Nullable<std::vector<VantRef<MapCharacterEventDefinition>>> MapCharactersEventsRefs;

    GameLogic::DialogItemId ConfigKey() const { return DialogItemId; }
    GameLogic::AnimationFormat AnimationFormat() const;
    std::vector<Ptr<const MapCharacterEventDefinition>> MapCharactersEvents() const;
};
VANT_DECLARE(DialogItemInfo);

struct DialogItemInfoSourceItem : DialogItemStaging {
    std::vector<VantRef<MapCharacterEventDefinition>> MapCharacterEvents;

    GameLogic::DialogItemId ConfigKey() const { return DialogItemId; }
    DialogItemInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(DialogItemInfoSourceItem);

} // namespace GameLogic
