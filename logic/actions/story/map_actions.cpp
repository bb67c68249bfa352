/*
 * Passes the state of the map on to the player's ProgressState. The two animation actions hand
 * over names and differ in how they treat a missing object name, while the decoration action
 * checks slot and ownership, reads the old decoration for analytics and then replaces it. Without
 * commit, nothing is written.
 */
#include "logic/actions/story/map_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"
#include "sdk/serialization/tagged_wire_serializer.h"

namespace GameLogic {

VANT_CLASS(ProgressStateUpdateStoredAnimationState, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ProgressStateUpdateStoredAnimationState),
    Member(1, GameObjectName),
    Member(2, AnimationTrackName),
    Member(3, AnimationName));

VantActionResult ProgressStateUpdateStoredAnimationState::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    // Object and track fall back to empty strings when null, whereas AnimationName is passed on as
    // it is, so a null one reaches the progress state.
    player.ProgressState->UpdateStoredAnimationState(GameObjectName.OrEmpty(), AnimationTrackName.OrEmpty(),
                                                     AnimationName);
    return ActionResult::Success;
}

VANT_CLASS(ProgressStateUpdateStoredEngineAnimationState, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::ProgressStateUpdateStoredEngineAnimationState),
    Member(1, GameObjectName),
    Member(2, AnimationName));

VantActionResult ProgressStateUpdateStoredEngineAnimationState::Execute(PlayerModel& player, bool commit) const {
    // Here a null object name is an error even in a dry run, since the name is dereferenced below.
    // A null AnimationName is let through.
    if (!GameObjectName) return VantActionResult::UnknownError;
    if (commit) player.ProgressState->UpdateStoredEngineAnimationState(*GameObjectName, AnimationName);
    return ActionResult::Success;
}

VANT_CLASS(SelectDecorationForSlot, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::SelectDecorationForSlot),
    Member(1, DecorationId),
    Member(2, ZeroBasedSlotNumber));

VantActionResult SelectDecorationForSlot::Execute(PlayerModel& player, bool commit) const {
    ProgressState& progress = *player.ProgressState;
    if (ZeroBasedSlotNumber < 0) return ActionResult::NegativeDecorationSlot;
    // A null id gets the same answer as a decoration that isn't owned, so this action can't be
    // used to empty a slot.
    if (!DecorationId || !progress.DoesOwnDecoration(DecorationId)) return ActionResult::PlayerDoesNotOwnDecoration;
    // The list grows up to the slot, and a player with a longer list could no longer be stored.
    if (ZeroBasedSlotNumber >= TaggedWireSerializer::MaxCollectionSize) return VantActionResult::UnknownError;
    if (!commit) return ActionResult::Success;

    AnalyticsDecorationSlotChanged changed(player);
    changed.SlotIndex = ZeroBasedSlotNumber;
    // Must be read before SetDecorationToSlot overwrites the slot. If slot 2 holds A and the
    // player picks B, the event reports 2, A and B.
    changed.PreviousDecorationId = progress.GetDecorationInSlot(ZeroBasedSlotNumber).Value();
    changed.NewDecorationId = DecorationId.Value();
    progress.SetDecorationToSlot(DecorationId, ZeroBasedSlotNumber);
    player.SendAnalyticsEvent(changed);
    return ActionResult::Success;
}

} // namespace GameLogic
