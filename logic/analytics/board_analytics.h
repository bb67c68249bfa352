// The analytics events of merging, bubbles, boosters, discoveries and merge goals.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/board/merge_board_id.h"

namespace GameLogic {

// The template argument ties the type to its event kind at compile time, so no constructor can
// choose another. CustomEventName gives "merge_goal_unlocked" for this one.
struct AnalyticsEventMergeGoalUnlocked final : ServersideEvent<AnalyticsEventType::MergeGoalUnlocked> {
    // The field has the name of its type and hides it within the class, hence the GameLogic::
    // prefix here and in the next event.
    GameLogic::HotspotId HotspotId{};
    Nullable<std::string> AreaName;
    // Counts the open goals of the whole player, not those of AreaName.
    int32_t MergeGoalsOpen = 0;

    // Makes an event without a player: the fields keep their initializers until they are filled in
    // some other way.
    AnalyticsEventMergeGoalUnlocked() = default;
    AnalyticsEventMergeGoalUnlocked(const PlayerModel& player, const HotspotDefinition& hotspot);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventMergeGoalUnlocked);

struct AnalyticsEventMergeGoalsCompleted final : ServersideEvent<AnalyticsEventType::MergeGoalCompleted> {
    GameLogic::HotspotId HotspotId{};
    Nullable<std::string> AreaName;
    // Comes from the caller, unlike MergeGoalsOpen above, which the constructor works out itself.
    int32_t CompletedHotSpots = 0;

    AnalyticsEventMergeGoalsCompleted() = default;
    AnalyticsEventMergeGoalsCompleted(const PlayerModel& player, GameLogic::HotspotId hotspotId,
                                      Nullable<std::string> areaName, int32_t completedHotSpots);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventMergeGoalsCompleted);

struct AnalyticsEventBubbleExpired final : ServersideEvent<AnalyticsEventType::BubbleExpired> {
    ItemType ItemInBubble{};
    // The price as the caller passed it; here it does not mean that anything was paid.
    int32_t BubbleCostInDiamonds = 0;

    AnalyticsEventBubbleExpired() = default;
    AnalyticsEventBubbleExpired(const PlayerModel& player, ItemType itemInBubble, int32_t bubbleCostInDiamonds);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventBubbleExpired);

// Has the same fields as AnalyticsEventBubbleExpired but is a separate type, because event kind,
// type code and member numbers differ.
struct AnalyticsEventBubblePurchased final : ServersideEvent<AnalyticsEventType::BubblePurchased> {
    ItemType ItemInBubble{};
    int32_t BubbleCostInDiamonds = 0;

    AnalyticsEventBubblePurchased() = default;
    AnalyticsEventBubblePurchased(const PlayerModel& player, ItemType itemInBubble, int32_t bubbleCostInDiamonds);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventBubblePurchased);

struct AnalyticsEventItemMerge final : ServersideEvent<AnalyticsEventType::ItemMerge> {
    ItemType MergedItem{};

    AnalyticsEventItemMerge() = default;
    AnalyticsEventItemMerge(const PlayerModel& player, ItemType mergedItem);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventItemMerge);

// The enum has no kind for this event, so it goes under the general InfoEvent and is reported as
// "info_event". The type code or ItemName is needed to recognise it.
struct AnalyticsEventNegativeCurrency final : ServersideEvent<AnalyticsEventType::InfoEvent> {
    Nullable<std::string> ItemName;

    AnalyticsEventNegativeCurrency() = default;
    explicit AnalyticsEventNegativeCurrency(const PlayerModel& player);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventNegativeCurrency);

struct AnalyticsEventItemDiscovered final : ServersideEvent<AnalyticsEventType::ItemDiscoveredEvent> {
    // An ItemType in spite of the name; the field called ItemName in
    // AnalyticsEventNegativeCurrency is a string.
    ItemType ItemName{};

    AnalyticsEventItemDiscovered() = default;
    AnalyticsEventItemDiscovered(const PlayerModel& player, ItemType itemName);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticsEventItemDiscovered);

// Covers two forms of use, with a constructor for each: one sets Duration, the other sets
// TargetItem, and the field not set keeps its default. Board and source item are set in both.
struct AnalyticEventBoosterUsed final : ServersideEvent<AnalyticsEventType::BoosterUsed> {
    MergeBoardId BoardId;
    // In minutes, not seconds, and may have a fraction. It is 0 for a booster used on an item,
    // which has no duration to report.
    double Duration = 0;
    ItemType TargetItem{};
    ItemType SourceItem{};

    AnalyticEventBoosterUsed() = default;
    // Source item comes before board in the parameters, while the fields are declared the other
    // way round.
    AnalyticEventBoosterUsed(const PlayerModel& player, ItemType sourceItem, MergeBoardId boardId,
                             VantDuration duration);
    // Takes two ItemType arguments, source first and target last; the compiler cannot notice if
    // they are swapped.
    AnalyticEventBoosterUsed(const PlayerModel& player, ItemType sourceItem, MergeBoardId boardId, ItemType targetItem);
    std::string EventDescription() const override;
};
VANT_DECLARE(AnalyticEventBoosterUsed);

// Ties a claimed reward to its merge chain by two ids, both plain strings that may be null, so a
// typo in one is not caught at compile time.
struct PlayerClaimedChainCompletionReward final : ServersideEvent<AnalyticsEventType::ChainCompletionRewardClaimed> {
    Nullable<std::string> MergeChainId;
    Nullable<std::string> CodexDiscoveryRewardId;

    PlayerClaimedChainCompletionReward() = default;
    PlayerClaimedChainCompletionReward(const PlayerModel& player, Nullable<std::string> mergeChainId,
                                       Nullable<std::string> codexDiscoveryRewardId);
    std::string EventDescription() const override;
};
VANT_DECLARE(PlayerClaimedChainCompletionReward);

/// The visible hotspots that are merge goals; one that the config lacks does not count.
int32_t CountOpenMergeGoals(const PlayerModel& player);

} // namespace GameLogic
