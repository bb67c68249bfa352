/*
 * Spends experience on one player level and reports it. The same check guards dry run and commit,
 * so a refusal is the same in both, and DoPlayerLevelUp makes the change.
 */
#include "logic/actions/progress/level_up_action.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/level_operations.h"
#include "logic/analytics/progress_analytics.h"
#include "logic/analytics/trigger_events.h"
#include "logic/player/player_model.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(TryToDoPlayerLevelUp, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::DoPlayerLevelUp), AllowNoMembers);

VantActionResult TryToDoPlayerLevelUp::Execute(PlayerModel& player, bool commit) const {
    if (!MasterFunctions::CanPlayerLevelUp(player)) return ActionResult::LevelUpNotPossible;
    if (!commit) return ActionResult::Success;

    MasterFunctions::DoPlayerLevelUp(player);
    // Both reports come after the change and so describe the level just reached: going from 4 to
    // 5, the trigger event is chosen for 5.
    player.SendAnalyticsEvent(AnalyticsEventLevelUp(player));
    player.CollectPlayerEvent(TriggerEventHelper::GetTriggerEventForLevelUp(player.PlayerLevel()));
    return ActionResult::Success;
}

} // namespace GameLogic
