/*
 * Builds the analytics events of the merge board and declares how they are serialized. Each event
 * has a VANT_CLASS table, a constructor that hands the player to the ServersideEvent base and
 * copies the reported values into fields, and a description made without the player. Because the
 * values are copied, an event keeps showing the moment it was built, even if the player changes
 * afterwards. CountOpenMergeGoals is the one figure worked out here from the player's state; the
 * other values come from the caller or are fixed.
 */
#include "logic/analytics/board_analytics.h"

#include "logic/board/item_type.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

// The type code tells this class from the other events, and the member numbers tag its fields in
// serialized data. A number that moved to another field would make data written earlier read
// wrongly, so a new field takes an unused number.
VANT_CLASS(AnalyticsEventMergeGoalUnlocked, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(101),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Merge goal unlocked", .IncludeInEventLog = false}),
    Member(1, HotspotId),
    Member(2, AreaName),
    Member(3, MergeGoalsOpen));

// The count is taken during construction. The hotspot just unlocked is part of it only if the
// player's visible hotspots already contain it, so the order of updating the player and building
// the event decides the figure.
AnalyticsEventMergeGoalUnlocked::AnalyticsEventMergeGoalUnlocked(const PlayerModel& player,
                                                                 const HotspotDefinition& hotspot)
    : ServersideEvent(player),
      HotspotId(hotspot.ConfigKey()),
      AreaName(hotspot.Area),
      MergeGoalsOpen(CountOpenMergeGoals(player)) {}

std::string AnalyticsEventMergeGoalUnlocked::EventDescription() const {
    // Names the area and not the hotspot, so two goals unlocked in one area give the same text;
    // HotspotId tells them apart.
    return Format("Merge Goal {0} unlocked", AreaName);
}

VANT_CLASS(AnalyticsEventMergeGoalsCompleted, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(108),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Merge goals completed", .IncludeInEventLog = false}),
    Member(1, HotspotId),
    Member(2, AreaName),
    Member(3, CompletedHotSpots));

// The qualified GameLogic::HotspotId is needed because inside the class the plain name means the
// field. The count of completed hotspots is stored as given, with no check against the player.
AnalyticsEventMergeGoalsCompleted::AnalyticsEventMergeGoalsCompleted(const PlayerModel& player,
                                                                     GameLogic::HotspotId hotspotId,
                                                                     Nullable<std::string> areaName,
                                                                     int32_t completedHotSpots)
    : ServersideEvent(player),
      HotspotId(hotspotId),
      AreaName(std::move(areaName)),
      CompletedHotSpots(completedHotSpots) {}

std::string AnalyticsEventMergeGoalsCompleted::EventDescription() const {
    return Format("Merge goals in {0} completed", AreaName);
}

// The cost has number 3 here and number 2 in AnalyticsEventBubblePurchased, and 2 is unused in
// this table. The fields look alike, but the layouts are not interchangeable.
VANT_CLASS(AnalyticsEventBubbleExpired, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(102),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Bubble expired", .IncludeInEventLog = false}),
    Member(1, ItemInBubble),
    Member(3, BubbleCostInDiamonds));

AnalyticsEventBubbleExpired::AnalyticsEventBubbleExpired(const PlayerModel& player, ItemType itemInBubble,
                                                         int32_t bubbleCostInDiamonds)
    : ServersideEvent(player), ItemInBubble(itemInBubble), BubbleCostInDiamonds(bubbleCostInDiamonds) {}

std::string AnalyticsEventBubbleExpired::EventDescription() const {
    // The text leaves out the cost, which is found in BubbleCostInDiamonds.
    return Format("Bubble for {0} expired", ItemInBubble);
}

VANT_CLASS(AnalyticsEventBubblePurchased, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(107),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Bubble purchased", .IncludeInEventLog = false}),
    Member(1, ItemInBubble),
    Member(2, BubbleCostInDiamonds));

AnalyticsEventBubblePurchased::AnalyticsEventBubblePurchased(const PlayerModel& player, ItemType itemInBubble,
                                                             int32_t bubbleCostInDiamonds)
    : ServersideEvent(player), ItemInBubble(itemInBubble), BubbleCostInDiamonds(bubbleCostInDiamonds) {}

std::string AnalyticsEventBubblePurchased::EventDescription() const {
    // With a cost of 15 the text ends in "purchased with 15 diamonds".
    return Format("Bubble {0} purchased with {1} diamonds", ItemInBubble, BubbleCostInDiamonds);
}

VANT_CLASS(AnalyticsEventItemMerge, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(103),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Item merge", .IncludeInEventLog = false}),
    Member(1, MergedItem));

AnalyticsEventItemMerge::AnalyticsEventItemMerge(const PlayerModel& player, ItemType mergedItem)
    : ServersideEvent(player), MergedItem(mergedItem) {}

std::string AnalyticsEventItemMerge::EventDescription() const {
    return Format("Item {0} merged", MergedItem);
}

VANT_CLASS(AnalyticsEventNegativeCurrency, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(105),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Negative currency", .IncludeInEventLog = false}),
    Member(1, ItemName));

// The player goes to the base alone, and the item name is the same fixed text for every event of
// this type.
AnalyticsEventNegativeCurrency::AnalyticsEventNegativeCurrency(const PlayerModel& player)
    : ServersideEvent(player), ItemName("Open Chest") {}

std::string AnalyticsEventNegativeCurrency::EventDescription() const {
    return "Open Chest";
}

// Leaves IncludeInEventLog at the attribute's default, whereas the tables above set it to false.
// The two tables below do the same.
VANT_CLASS(AnalyticsEventItemDiscovered, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(117),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Item discovered first time"}),
    Member(1, ItemName));

// Nothing here checks that the discovery is the first one. The caller decides that, and a second
// call for the same item builds a second event.
AnalyticsEventItemDiscovered::AnalyticsEventItemDiscovered(const PlayerModel& player, ItemType itemName)
    : ServersideEvent(player), ItemName(itemName) {}

std::string AnalyticsEventItemDiscovered::EventDescription() const {
    return Format("Item {0} discovered", ItemName);
}

VANT_CLASS(AnalyticEventBoosterUsed, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(136),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Booster/Bonus item used"}),
    Member(1, BoardId),
    Member(2, Duration),
    Member(3, TargetItem),
    Member(4, SourceItem));

// For a booster that works for a time. The duration is stored in minutes with its fraction, since
// the division is done in double: 90 seconds become 1.5. TargetItem keeps its default value.
AnalyticEventBoosterUsed::AnalyticEventBoosterUsed(const PlayerModel& player, ItemType sourceItem, MergeBoardId boardId,
                                                   VantDuration duration)
    : ServersideEvent(player), BoardId(boardId), Duration(duration.ToSecondsDouble() / 60), SourceItem(sourceItem) {}

// For a booster used on an item. The type of the last argument selects between the two
// constructors, and Duration stays 0 in this one.
AnalyticEventBoosterUsed::AnalyticEventBoosterUsed(const PlayerModel& player, ItemType sourceItem, MergeBoardId boardId,
                                                   ItemType targetItem)
    : ServersideEvent(player), BoardId(boardId), TargetItem(targetItem), SourceItem(sourceItem) {}

std::string AnalyticEventBoosterUsed::EventDescription() const {
    // Both details are printed whichever constructor was used, so a booster used on an item shows
    // a duration of 0 minutes, and a timed one shows the default target.
    return Format("{0} Booster/Bonus item was used [board={1}][target={2}][duration={3}min]", SourceItem, BoardId,
                  TargetItem, Duration);
}

VANT_CLASS(PlayerClaimedChainCompletionReward, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(139),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player claimed chain completion reward"}),
    Member(1, MergeChainId),
    Member(2, CodexDiscoveryRewardId));

// Both ids are taken by value and moved into the fields, and either may be null. The constructor
// does not check that the reward belongs to the chain.
PlayerClaimedChainCompletionReward::PlayerClaimedChainCompletionReward(const PlayerModel& player,
                                                                       Nullable<std::string> mergeChainId,
                                                                       Nullable<std::string> codexDiscoveryRewardId)
    : ServersideEvent(player),
      MergeChainId(std::move(mergeChainId)),
      CodexDiscoveryRewardId(std::move(codexDiscoveryRewardId)) {}

std::string PlayerClaimedChainCompletionReward::EventDescription() const {
    return Format("Claimed merge chain [MergeChainId={0}] completion reward [CodexDiscoveryRewardId={1}]", MergeChainId,
                  CodexDiscoveryRewardId);
}

int32_t CountOpenMergeGoals(const PlayerModel& player) {
    int32_t count = 0;
    // The visible list holds ids alone, so the type of each hotspot has to be looked up in the
    // config. With five visible ids, of which one is missing from the config and one has another
    // type, the result is 3.
    for (const HotspotId id : player.ProgressState->GetVisibleHotspots()) {
        const auto hotspot = player.Config().HotspotDefinitions.TryGetValue(id);
        // The first test has to stay in front, because the second one dereferences the looked-up
        // definition.
        if (hotspot && hotspot->Type == HotspotType::MergeGoal) ++count;
    }
    return count;
}

} // namespace GameLogic
