/*
 * Turns a player's state into badge counts, yes-or-no answers and short texts. The to-do count is
 * a sum of three parts: tasks of the board events, at most one point for garage clean-up, and
 * merge goals, which the caller may hand in ready counted. The shop, offer and story event answers
 * first ask whether the feature is available or running, and read the details only after that.
 */
#include "client/ui/hud/hud_rules.h"

#include <algorithm>

#include "client/ui/texts/loc_man.h"
#include "logic/actions/operations/hotspot_operations.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/game_event_extensions.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/events/story_event/event_progress_definition.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_local_calendar.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/shop/items/shop_item_info.h"
#include "logic/shop/shop_catalog.h"
#include "logic/shop/store_status.h"

namespace Client::HudRules {

using namespace GameLogic;

namespace {

// The checks stop at the first that fails, so the slots are looked at only for a player who has
// the feature and an active event.
bool CanFillGarageCleanupSlot(const PlayerModel& player) {
    return PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player) &&
           !player.GarageCleanupEvents->GetActiveStates(player).empty() &&
           GarageCleanupEventModel::CanFillAnySlot(player);
}

} // namespace

// Only merge goals and areas to unlock are tasks; the other kinds of hotspot ask nothing of the player.
int CountCompletableMergeGoals(const PlayerModel& player) {
    // Fetched once before the count, so that each hotspot is checked against the same list of
    // boards.
    const std::vector<Ptr<MergeBoard>> boards = player.GetMergeBoards();
    return static_cast<int>(std::ranges::count_if(player.ProgressState->GetVisibleHotspots(), [&](HotspotId hotspot) {
        // A visible hotspot that the config does not define gives null here and is not counted.
        const HotspotDefinition* definition = player.Config().HotspotDefinitions.TryGetValue(hotspot);
        const bool isTask =
            definition && (definition->Type == HotspotType::MergeGoal || definition->Type == HotspotType::UnlockArea);
        // The kind is tested first, so the completion check runs for tasks alone. An answer other
        // than Ok leaves the hotspot out.
        return isTask &&
               MasterFunctions::CheckIfHotspotCanBeCompleted(hotspot, boards, player) == HotspotCompletionAttempt::Ok;
    }));
}

ToDoBadge ToDoBadgeOf(const PlayerModel& player, std::optional<int> mergeGoals) {
    ToDoBadge badge = EventsToDoBadgeOf(player);
    // A count handed in replaces the rule's own even when it is 0: with 3 event goals and
    // `mergeGoals` of 0 the badge says 3, and no hotspot is looked at.
    badge.Goals += mergeGoals ? *mergeGoals : CountCompletableMergeGoals(player);
    return badge;
}

ToDoBadge EventsToDoBadgeOf(const PlayerModel& player) {
    ToDoBadge badge;
    // Locked game events add nothing, but the garage clean-up below is still asked, as it has an
    // unlock check of its own.
    if (GameEventExtensions::GameEventsUnlocked(player)) {
        for (const BoardEventModel* event : player.BoardEvents->GetActiveStates(player)) {
            badge.Goals += event->GetCountOfCanCompletableTasks(player);
            // One unseen event sets the flag for good. Two events with 2 and 1 completable tasks,
            // the first unseen, give 3 goals and a set flag, and ShowsDot is false because of the
            // 3.
            badge.HasUnseenEvent |= !event->IsEventSeen;
        }
    }
    if (CanFillGarageCleanupSlot(player)) ++badge.Goals;
    return badge;
}

bool ShopHasNews(const PlayerModel& player) {
    if (!ProgressState::IsShopAvailable(player)) return false;

    const StoreStatus& store = *player.StoreStatus;
    const int64_t cycle =
        PlayerLocalCalendar::CalculateCurrentQuarterCycleNumberFromLocalEpoch(player.CurrentLocalTime());
    // A stored cycle of 41 against a current 42 is news on whichever board the player is. The
    // cycle is reckoned from the player's local time.
    if (store.GetLastShopRefreshCycleNumber() < cycle) return true;

    const auto wasNeverBought = [&](const ShopItemInfo* box) {
        return store.TrackedItemPurchaseCount(box->ConfigKey) == 0;
    };
    // Boxes matter in the garage only; on another board the cycle alone decides.
    return player.ActiveMergeBoardId == MergeBoardId::Garage &&
           std::ranges::any_of(ShopExtensions::ShopBoxes(player.Config(), player), wasNeverBought);
}

bool HasUnseenOffers(const PlayerModel& player) {
    return ProgressState::IsShopOffersAvailable(player) && player.StoreStatus->ShouldShowShopOfferNotification();
}

bool HasDailyTasks(const PlayerModel& player) {
    const GameFeatureSetting* feature = player.Config().GameFeatures.TryGetValue(GameFeatureId::DailyTasksMenu);
    // A feature missing from the config counts as switched off.
    return feature && feature->IsEnabled && ProgressState::IsDailyTasksAvailable(player);
}

std::optional<StoryEventTexts> StoryEventTextsOf(const PlayerModel& player) {
    const ProgressState& progress = *player.ProgressState;
    const CalendarBoardEventStatus status = progress.GetCurrentEventBoardStatus();
    const bool running = status == CalendarBoardEventStatus::Started;
    // Waiting rewards pass too, so the level can still be shown when there is no countdown left.
    if (!running && status != CalendarBoardEventStatus::CollectReward) return std::nullopt;

    StoryEventTexts texts;
    const VantDuration remaining = progress.GetEndTimeOfCurrentEventBoard() - player.CurrentTime();
    // The status can still say Started when the end time has passed, so the sign of the remainder
    // is checked as well.
    if (running && remaining > VantDuration::Zero) texts.TimeLeft = LocMan::GetFormattedDeltaTime(remaining);

    const MergeBoardId board = progress.GetCurrentStoryEventBoardId();
    if (const auto levels = EventProgressDefinitions::TryGet(board)) {
        // Shown one higher than it is counted: level 0 reads "1". A board without progress
        // definitions leaves the text empty.
        texts.Level = std::to_string(levels->GetEventProgress(progress.GetEventProgress(board)).Level + 1);
    }
    return texts;
}

} // namespace Client::HudRules
