// The dialogues that the player may skip, and what each skip leaves behind: some only close the dialogue, the others
// also put the map into the state that playing the dialogue to its end would have left, and mark the story's group
// as completed.
#pragma once

#include <vector>

#include "logic/player/story/dialog_item_info.h"
#include "logic/player/story/story_ids.h"

namespace Client {
class IDialogueStage;
}

namespace Client::TutorialSkipList {

bool CanBeSkipped(GameLogic::StoryDefinitionId tutorialStep);
/// Every step that has a skip, in the table's order.
std::vector<GameLogic::StoryDefinitionId> SkippableSteps();
/// An id without a skip is logged as an error, and nothing else happens.
void CallCorrectSkipBasedOnTutorialStep(GameLogic::StoryDefinitionId tutorialStep);
/// Applies the lasting effects of the steps' lines on the map: animations, map characters, camera and hotspots.
void HandleSkipFromTutorialSteps(const std::vector<GameLogic::StoryDefinitionId>& steps);
/// The same for lines in the order in which they would have played, on the given stage: of the animations on one
/// object and track only the last, every map character reset, the last camera target (else the last hotspot) and the
/// last zoom, and every hotspot that a line activates.
void ApplyEndStateOfLines(const std::vector<const GameLogic::DialogItemInfo*>& lines, IDialogueStage& stage);

} // namespace Client::TutorialSkipList
