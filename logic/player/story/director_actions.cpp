/*
 * Carries out the story actions, mostly by deferring them. Run pairs a condition with a serialized
 * action and adds both to the player as a scripted event, so the effect comes later, when the
 * condition holds. Completing a director group is the exception: it goes straight to the client
 * listener.
 */
#include "logic/player/story/director_actions.h"

#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/dc_group_id.h"
#include "logic/player/story/scripted_event_conditions.h"
#include "logic/player/story/serialized_actions.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The type code tells the kinds of `IDirectorAction` apart, so each kind needs its own. This one
// has no data, which has to be allowed explicitly.
VANT_CLASS(NoAction, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::NoAction), AllowNoMembers);

VANT_CLASS(DelayFinalizationToBoard, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::DelayFinalizationToBoard),
    Member(1, BoardId));

VANT_CLASS(TriggerDialogue, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::TriggerDialogue),
    Member(1, DialogueId));

VANT_CLASS(TriggerVideo, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::TriggerVideo),
    Member(1, VideoId));

VANT_CLASS(TriggerSlideShow, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::TriggerSlideShow),
    Member(1, SlideShowId));

VANT_CLASS(MarkDirectorGroupComplete, "GameLogic.Player.Director",
    Base(IDirectorAction), TypeCode(DirectorActions::MarkDirectorGroupComplete),
    Member(1, DirectorGroupId));

void DelayFinalizationToBoard::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    // The hotspot is known only from the context, not from the action's own data. Run with the
    // default context of `RunActions`, this action throws.
    const auto* completion = dynamic_cast<const HotspotCompletedContext*>(&context);
    if (!completion) throw InvalidCastException("Delay finalization is not called within proper context");

    // The event outlives this call, so it gets a config reference to the hotspot and not the
    // context, which exists for the completion only.
    const auto hotspot = VantRef<HotspotDefinition>::FromItem(completion->Hotspot);
    player.AddScriptedEvent(MakeShared<BoardIsVisible>(BoardId), MakeShared<FinalizeHotspotSerializedAction>(hotspot));
}

void TriggerDialogue::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    // `NoPopupsOpen` also fails during a dialogue, so this one cannot start while another is open.
    player.AddScriptedEvent(MakeShared<NoPopupsOpen>(), MakeShared<TriggerDialogueSerializedAction>(DialogueId));
}

void TriggerVideo::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    player.AddScriptedEvent(MakeShared<NoPopupsOpen>(), MakeShared<TriggerVideoSerializedAction>(VideoId));
}

void TriggerSlideShow::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    player.AddScriptedEvent(MakeShared<NoPopupsOpen>(), MakeShared<TriggerSlideShowSerializedAction>(SlideShowId));
}

void MarkDirectorGroupComplete::Run(PlayerModel& player, const IDirectorActionContext& context) const {
    // Avoids asking again for a completed group. Nothing is recorded here, so a second run before
    // the group completes asks once more.
    if (player.ProgressState->CheckIfDirectorEventGroupIsCompleted(DirectorGroupId)) return;
    player.ClientListener->ForceCompleteDirectorGroup(DirectorGroupId);
}

} // namespace GameLogic
