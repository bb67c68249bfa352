/*
 * Puts the actions of this folder into a TypeList that the caller owns, in one call made up of
 * four groups: playback, directing, map and settings.
 */
#include "logic/actions/story/story_action_types.h"

#include "logic/actions/story/directing_actions.h"
#include "logic/actions/story/map_actions.h"
#include "logic/actions/story/playback_actions.h"
#include "logic/actions/story/settings_actions.h"
#include "sdk/serialization/type_list.h"

namespace GameLogic {

// The types are listed by hand. An action added to one of the included headers needs its name in
// one of these calls too, or this function leaves it out.
void RegisterStoryActionTypes(TypeList& types) {
    types.Add<VideoPlaybackFinished, SlideShowPlaybackFinished, DialoguePlaybackFinished, RunStartupActions>();
    types.Add<DirectorTryToPauseMergeBoard, DirectorTryToUnpauseMergeBoard, DirectorTryMakeReadyForActivation,
              InvokeScriptedEvents, ProgressStateSetDirectorEventGroupCompleted, ReportCurrentTutorialStep>();
    types.Add<ProgressStateUpdateStoredAnimationState, ProgressStateUpdateStoredEngineAnimationState,
              SelectDecorationForSlot>();
    types.Add<GameSettingsSetSoundEffectsOn, GameSettingsSetMusicOn, GameSettingsSetMasterNotificationsOn,
              GameSettingsSetBlacklistedNotificationCategories, PlayerIdAcceptToSv2>();
}

} // namespace GameLogic
