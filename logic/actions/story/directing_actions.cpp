/*
 * Lets scripted guidance act on the player model. Pausing, unpausing and activation work on the
 * garage board through MasterFunctions, scripted events are looked up on the player and run in
 * order, and the last two actions write to the progress state. None of the actions reaches its
 * write when commit is false.
 */
#include "logic/actions/story/directing_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/board_clock_operations.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/board/merge_board.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/story/scripted_event.h"
#include "sdk/serialization/inspection/pretty_printer.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(DirectorTryToPauseMergeBoard, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::DirectorTryToPauseMergeBoard));

VantActionResult DirectorTryToPauseMergeBoard::Execute(PlayerModel& player, bool commit) const {
    if (commit) MasterFunctions::PauseAllBoardItems(*player.GarageMergeBoard);
    return ActionResult::Success;
}

VANT_CLASS(DirectorTryToUnpauseMergeBoard, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::DirectorTryToUnpauseMergeBoard));

VantActionResult DirectorTryToUnpauseMergeBoard::Execute(PlayerModel& player, bool commit) const {
    // Takes no account of whether an earlier pause took place, and reports success either way.
    if (commit) MasterFunctions::UnpauseAllBoardItems(*player.GarageMergeBoard);
    return ActionResult::Success;
}

VANT_CLASS(DirectorTryMakeReadyForActivation, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::DirectorTryMakeReadyForActivation),
    Member(1, EventId));

VantActionResult DirectorTryMakeReadyForActivation::Execute(PlayerModel& player, bool commit) const {
    // An enum member can hold a number outside its named values. Past this check it is one of the
    // two defined events.
    if (!IsDefined(EventId)) return ActionResult::InvalidDirectorEventId;
    MergeBoard& garage = *player.GarageMergeBoard;
    // Finds the first visible barrel of this one type. When the garage has none, the result is the
    // same code as for an undefined event id, so a caller can't tell the two apart.
    const Coordinate barrel = garage.FindFirstItemOfCertainType(ItemType::GardenToolBarrel_04, ItemVisibility::Visible);
    if (barrel == Coordinate::Invalid) return ActionResult::InvalidDirectorEventId;
    if (!commit) return ActionResult::Success;

    // FirstToolBarrelActivation gives true and SecondToolBarrelActivation gives false.
    const bool keepPaused = EventId == DirectorActivationEventId::FirstToolBarrelActivation;
    // This can still fail on commit after a dry run has succeeded, because the dry run returns
    // before the helper is asked.
    if (!MasterFunctions::TryToMakeDirectorControlledItemActivable(garage, barrel, player.CurrentTime(), keepPaused)) {
        return ActionResult::InvalidDirectorEventId;
    }
    return ActionResult::Success;
}

VANT_CLASS(InvokeScriptedEvents, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::InvokeScriptedEvents),
    Member(1, EventIds));

VantActionResult InvokeScriptedEvents::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // A null list counts as empty and succeeds. A repeated id is looked up and run again.
    for (const int32_t eventId : EventIds.OrEmpty()) {
        const Shared<const ScriptedEvent> event = player.TryGetScriptedEvent(eventId);
        if (!event) return ActionResult::ScriptedEventNotFound;

        // A failing event is logged and the loop goes on. With ids 5, 6, 7 where event 6 fails, 7
        // still runs and the action returns Success. If 6 were unknown, the action would end with
        // 5 run and 7 not.
        if (const VantActionResult result = event->Execute(player); result != ActionResult::Success) {
            player.Log.Warning("Encountered an error while trying to execute [event={0}][result={1}]",
                               PrettyPrint::Compact(event), result);
        }
    }
    return ActionResult::Success;
}

VANT_CLASS(ProgressStateSetDirectorEventGroupCompleted, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ProgressStateSetDirectorEventGroupCompleted),
    Member(1, GroupId));

VantActionResult ProgressStateSetDirectorEventGroupCompleted::Execute(PlayerModel& player, bool commit) const {
    if (commit) player.ProgressState->SetDirectorEventGroupCompleted(GroupId);
    return ActionResult::Success;
}

VANT_CLASS(ReportCurrentTutorialStep, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ReportCurrentTutorialStep),
    Member(1, CurrentTutorialStep));

VantActionResult ReportCurrentTutorialStep::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // A step that isn't set has no value to read, so the event then carries just "_reached". A
    // step "Intro" gives "Intro_reached".
    const std::string step = CurrentTutorialStep ? CurrentTutorialStep.Value() : std::string();
    player.SendAnalyticsEvent(AnalyticsEventTutorialStepCompleted(player, step + "_reached"));
    // The event above is built and sent while the player still holds the previous story. An unset
    // step is stored too and replaces the last one.
    player.ProgressState->LastCompletedStory = CurrentTutorialStep;
    return ActionResult::Success;
}

} // namespace GameLogic
