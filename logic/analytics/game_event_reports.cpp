/*
 * Turns progress in timed events into analytics events and sends them through the player. Both
 * report functions send the event for the task or level first and then hand the rewards to
 * ReportRewards, which draws events from ToAnalyticEvents and sends them in list order.
 * HasAnalyticEvent picks the rewards that get an event and RewardToAnalytics builds it, so the two
 * must cover the same reward classes. Rewards are described here, not granted.
 */
#include "logic/analytics/game_event_reports.h"

#include "logic/analytics/timed_event_analytics.h"
#include "logic/board/items/item_definition.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/events/shop_events/shop_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/rewards/rewards.h"

namespace GameLogic::ServerSideAnalyticsExtensions {
namespace {

// Each event is built just before it is sent, and the loop uses up the sequence while both
// references are still valid.
void ReportRewards(const PlayerModel& player, const RewardList& rewards) {
    for (const auto& gained : ToAnalyticEvents(rewards, player)) player.SendAnalyticsEvent(*gained);
}

} // namespace

// A null reward gives false, because dynamic_cast of a null pointer yields null. A class added
// here without a branch in RewardToAnalytics would make that function throw.
bool HasAnalyticEvent(const PlayerReward* reward) {
    return dynamic_cast<const RewardDecoration*>(reward) || dynamic_cast<const RewardEventPoints*>(reward) ||
           dynamic_cast<const RewardItem*>(reward);
}

Shared<const AnalyticsPlayerRewardGained> RewardToAnalytics(const PlayerReward& reward, const PlayerModel& player) {
    if (const auto* decoration = dynamic_cast<const RewardDecoration*>(&reward)) {
        const auto gained = MakeShared<AnalyticsPlayerDecorationRewardGained>(player, reward.Source);
        gained->DecorationId = decoration->DecorationId.ToString();
        gained->Amount = 1;
        return gained;
    }
    if (const auto* points = dynamic_cast<const RewardEventPoints*>(&reward)) {
        const auto gained = MakeShared<AnalyticsPlayerEventPointsRewardGained>(player, reward.Source);
        gained->EventId = points->EventId;
        gained->Amount = points->Amount;
        // Reads the player's current points and adds nothing, so the reward has to be applied
        // before this call. With 100 points and a gain of 20, the total reads 120 after applying
        // and 100 before.
        gained->TotalAfterAdd = GetEventPoints(player, points->EventId);
        return gained;
    }
    if (const auto* item = dynamic_cast<const RewardItem*>(&reward)) {
        const auto gained = MakeShared<AnalyticsPlayerItemRewardGained>(player, reward.Source);
        gained->ItemName = EnumToString(item->ItemRef.Key());
        gained->Amount = item->Amount;
        return gained;
    }
    throw ArgumentOutOfRangeException("No analytics event describes " + reward.ToString(), "reward");
}

Generator<Shared<const AnalyticsPlayerRewardGained>> ToAnalyticEvents(const RewardList& rewards,
                                                                      const PlayerModel& player) {
    for (const Shared<const PlayerReward>& reward : rewards) {
        // The test comes before the dereference, so null entries are skipped along with rewards
        // that have no event, and the throw in RewardToAnalytics is not reached.
        if (HasAnalyticEvent(reward.Get())) co_yield RewardToAnalytics(*reward, player);
    }
}

int64_t GetEventPoints(const PlayerModel& player, EventId eventId) {
    if (const BoardEventModel* event = player.BoardEvents->TryGetState(eventId)) return event->Points;
    if (const ShopEventModel* event = player.ShopEvents->TryGetState(eventId)) return event->Points;
    // Zero would look like an event in which no points have been earned yet.
    return -1;
}

void ReportBoardEventTaskChange(const PlayerModel& player, EventId eventId, EventTaskId taskId,
                                const RewardList& rewards, bool wasUnlocked, bool wasCompleted) {
    AnalyticsBoardEventTaskChanged changed(player);
    changed.EventId = eventId;
    changed.EventTaskId = taskId;
    // Completion is tested first, so a change with both flags set is reported as "completed". With
    // neither flag, State keeps its initial value.
    if (wasCompleted) {
        changed.State = "completed";
    } else if (wasUnlocked) {
        changed.State = "unlocked";
    }
    player.SendAnalyticsEvent(changed);
    ReportRewards(player, rewards);
}

void ReportEventLevelClaim(const PlayerModel& player, EventId eventId, const RewardList& rewards, int32_t level,
                           bool isAutoClaim) {
    AnalyticsGameEventLevelUp levelUp(player);
    levelUp.EventId = eventId;
    levelUp.ClaimedLevel = level;
    levelUp.AutoClaim = isAutoClaim;
    player.SendAnalyticsEvent(levelUp);
    ReportRewards(player, rewards);
}

} // namespace GameLogic::ServerSideAnalyticsExtensions
