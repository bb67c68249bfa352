// The names of the screens' mixes and how long the mixer takes to move between them.
#pragma once

namespace Client::CommonAudioSettings {

inline constexpr const char* mergeScreenSnapshot = "MergeScreen";
inline constexpr const char* mapScreenSnapshot = "MapScreen";
inline constexpr const char* mapDialogueSnapshot = "MapDialogue";
inline constexpr const char* silenceSoundsSnapshot = "SilenceSounds";

inline constexpr float mergeBoardTransitionTime = 0.5f;
inline constexpr float dialogueTransitionTime = 0.5f;
inline constexpr float instantTransitionTime = 0;

} // namespace Client::CommonAudioSettings
