// Turns the named events of animations into sounds. Two of them follow the game: the merge sound follows the level
// of the item that the last merge made, and a cleared merge goal's sound follows the tool that the goal asked for.
#pragma once

#include <string>

#include "logic/board/item_type.h"

namespace Client {

class IAudioPlayer;

namespace AudioSkeletonEventHandler {

/// Names are matched exactly; one that stands for no sound plays nothing.
void HandleAudioEvent(IAudioPlayer* audioPlayer, const std::string& trackName);
void MergeSoundPlayPerLevel(IAudioPlayer& audioPlayer);
void PlayMergeGoalCompletedBasedOnMaterial(IAudioPlayer& audioPlayer);

/// Set by the board before it plays a merge, and never reset.
void SetLastItemMergeLevel(int32_t level);
int32_t LastMergeLevel();
void SetLastMergeGoalCompletionTool(GameLogic::ItemType itemType);
GameLogic::ItemType LastCompletionTool();

} // namespace AudioSkeletonEventHandler
} // namespace Client
