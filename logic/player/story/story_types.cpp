/*
 * Adds the story's config types, director actions, scripted events with their conditions, and
 * serialized actions to a type list that the caller owns.
 */
#include "logic/player/story/story_types.h"

#include "logic/player/story/dialog_id.h"
#include "logic/player/story/director_actions.h"
#include "logic/player/story/scripted_event_conditions.h"
#include "logic/player/story/serialized_actions.h"
#include "logic/player/story/slide_show.h"
#include "logic/player/story/story_element_info.h"
#include "logic/player/story/video.h"

namespace GameLogic {

void RegisterStoryTypes(TypeList& types) {
    types.Add<StoryElementInfo, StoryElementId, DialogItemInfo, DialogId, Video, SlideShow>();
    types.Add<NoAction, DelayFinalizationToBoard, MarkDirectorGroupComplete>();
    // These three are separate types from the serialized actions of similar name below, and both
    // sets are added.
    types.Add<TriggerDialogue, TriggerVideo, TriggerSlideShow>();
    types.Add<ScriptedEvent, BoardIsVisible, NoPopupsOpen, FinalizeHotspotSerializedAction>();
    types.Add<TriggerDialogueSerializedAction, TriggerVideoSerializedAction, TriggerSlideShowSerializedAction>();
}

} // namespace GameLogic
