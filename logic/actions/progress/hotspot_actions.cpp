/*
 * Makes hotspots visible and completes them, and runs the actions that the hotspot's definition
 * holds for each of these moments. The progress changes first, the definition's actions follow,
 * and the analytics event goes out after them. Making a hotspot visible is fully checked before
 * commit is looked at, while completing one is decided only during the commit.
 */
#include "logic/actions/progress/hotspot_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/analytics/board_analytics.h"
#include "logic/analytics/trigger_events.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryMakeHotspotVisible, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::MakeHotspotVisible),
    Member(1, HotspotId));

VANT_CLASS(TryToCompleteHotspot, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::CompleteHotspot),
    Member(1, HotspotIdForComplete));

VantActionResult TryMakeHotspotVisible::Execute(PlayerModel& player, bool commit) const {
    const HotspotDefinition* hotspot = player.Config().HotspotDefinitions.TryGetValue(HotspotId);
    if (!hotspot) return ActionResult::NoHotspotDefinition;

    ProgressState& progress = *player.ProgressState;
    const auto attempt = MasterFunctions::CheckIfHotspotCanBeMadeVisible(HotspotId, player.Config(), progress);
    // Whatever the reason for the refusal, the caller sees only UnknownError. A view that wants to
    // explain it has to run the check itself.
    if (attempt != HotspotMakeVisibleAttempt::Ok) return VantActionResult::UnknownError;
    if (!commit) return ActionResult::Success;

    // The appear actions hang on the answer of AddVisibleHotspot, so they run only when it reports
    // the hotspot as added. The analytics event below does not depend on it.
    if (progress.AddVisibleHotspot(HotspotId)) {
        RunActions(hotspot->AppearActions, player, HotspotCompletedContext(*hotspot));
    }
    player.SendAnalyticsEvent(AnalyticsEventMergeGoalUnlocked(player, *hotspot));
    return ActionResult::Success;
}

VantActionResult TryToCompleteHotspot::Execute(PlayerModel& player, bool commit) const {
    if (!commit) return ActionResult::Success;

    const std::vector<Ptr<MergeBoard>> boards = player.GetMergeBoards(/*includeBoardEvents=*/false);
    const bool isCompleted =
        MasterFunctions::TryToCompleteHotspot(HotspotIdForComplete, player.CurrentTime(), boards, player);
    // Delivered ahead of the failure return, so the caller's list receives false as well as true.
    // After a dry run the list is still empty, which is different from holding false.
    ReturnList.Deliver(isCompleted);
    if (!isCompleted) return VantActionResult::UnknownError;

    const HotspotDefinition& hotspot = player.Config().HotspotDefinitions[HotspotIdForComplete];
    RunActions(hotspot.CompletionActions, player, HotspotCompletedContext(hotspot));

    // The completed hotspots are counted at this point, after the completion and its actions, so
    // the event carries the number as they left it.
    player.SendAnalyticsEvent(AnalyticsEventMergeGoalsCompleted(player, hotspot.Id, hotspot.Area,
                                                                player.ProgressState->CountCompletedHotspots()));
    player.CollectPlayerEvent(TriggerEventHelper::GetTriggerEventForMergeGoalCompleted(hotspot.Id));
    return ActionResult::Success;
}

} // namespace GameLogic
