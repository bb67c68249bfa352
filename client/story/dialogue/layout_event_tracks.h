// The animation track on which the full and the banner views play each layout event of a line.
#pragma once

#include <optional>

#include "logic/player/story/dialog_enums.h"

namespace Client::LayoutEventTracks {

inline constexpr const char* LeftCharacterAppearTrack = "LeftCharacterAppearance";
inline constexpr const char* LeftCharacterTrack = "LeftCharacter";
inline constexpr const char* RightCharacterAppearTrack = "RightCharacterAppearance";
inline constexpr const char* RightCharacterTrack = "RightCharacter";
inline constexpr const char* SpeechBubbleTrack = "SpeechBubble";

/// None for the events that are not animated: `None`, `WaitForAnimationsToComplete` and the two text message sides.
std::optional<const char*> TrackOf(GameLogic::DialogLayoutEvent event);

} // namespace Client::LayoutEventTracks
