// Process-wide switches for developers. No rule reads them, so they cannot set a client apart from its server.
#pragma once

namespace GameLogic::GameStateFlags {

inline constexpr bool DebugMode = false;
inline constexpr bool ReleaseBuild = true;

inline bool DebugButtonVisible = true;
inline bool CompleteMergeGoalWithoutOpeningPopup = false;
inline bool DontShowDialogue = false;

} // namespace GameLogic::GameStateFlags
