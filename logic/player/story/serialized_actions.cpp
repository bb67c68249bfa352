/*
 * Carries out the four kinds of scripted action that are kept as serialized data and run through
 * Execute. Each class gets a table with its own type code and a single numbered member, the
 * reference or key it acts on. Finalizing a hotspot works on the player's progress and can fail.
 * The three triggers only hand their key to the client listener and report success.
 */
#include "logic/player/story/serialized_actions.h"

#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(FinalizeHotspotSerializedAction, "GameLogic.Player.Director",
    Base(ISerializedAction), TypeCode(SerializedActionTypes::FinalizeHotspot),
    Member(1, Hotspot));

VANT_CLASS(TriggerDialogueSerializedAction, "GameLogic.Player.Director",
    Base(ISerializedAction), TypeCode(SerializedActionTypes::TriggerDialogue),
    Member(1, StoryDefinitionId));

VANT_CLASS(TriggerVideoSerializedAction, "GameLogic.Player.Director",
    Base(ISerializedAction), TypeCode(SerializedActionTypes::TriggerVideo),
    Member(1, VideoId));

VANT_CLASS(TriggerSlideShowSerializedAction, "GameLogic.Player.Director",
    Base(ISerializedAction), TypeCode(SerializedActionTypes::TriggerSlideShow),
    Member(1, SlideShowId));

// The hotspot reference and the progress state are both dereferenced before any check, so both
// must be set.
VantActionResult FinalizeHotspotSerializedAction::Execute(PlayerModel& player) const {
    const HotspotDefinition& hotspot = *Hotspot;
    ProgressState& progress = *player.ProgressState;
    // A hotspot that is not completed, or is already finalized, gives an error before anything has
    // changed, so running the action twice does not repeat the finalization actions.
    if (!progress.HasHotspotBeenCompleted(hotspot.Id)) return VantActionResult::UnknownError;
    if (progress.IsHotspotFinalized(hotspot.Id)) return VantActionResult::UnknownError;

    // The mark is set only after the actions, so when they start the hotspot still counts as not
    // finalized.
    RunActions(hotspot.FinalizationActions, player, HotspotCompletedContext(hotspot));
    progress.MarkHotspotFinalized(hotspot.Id);
    return VantActionResult::Success;
}

VantActionResult TriggerDialogueSerializedAction::Execute(PlayerModel& player) const {
    // Success here says only that the listener was called, not that the dialogue has been shown.
    player.ClientListener->TriggerDialogue(StoryDefinitionId);
    return VantActionResult::Success;
}

VantActionResult TriggerVideoSerializedAction::Execute(PlayerModel& player) const {
    player.ClientListener->TriggerVideo(VideoId);
    return VantActionResult::Success;
}

VantActionResult TriggerSlideShowSerializedAction::Execute(PlayerModel& player) const {
    player.ClientListener->TriggerSlideShow(SlideShowId);
    return VantActionResult::Success;
}

} // namespace GameLogic
