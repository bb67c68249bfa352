// The two analytics events that photograph the player's state instead of reporting one change.
#pragma once

#include "logic/analytics/serverside_event.h"
#include "logic/board/merge_board_id.h"
#include "logic/events/event_ids.h"
#include "sdk/model/player/session_facts.h"

namespace GameLogic {

// Only SessionStart changes how the snapshot is gathered: it leaves the engagement time at 0.
VANT_ENUM(AnalyticsEventPlayerSnapshotType, SessionStart = 0, SessionEnd = 1, InSession = 2);

// The gathering methods are meant to run once, from the constructor that takes a player.
// GatherPurchases counts up from the current TotalIAPBought, so a second run would double the
// number.
struct AnalyticsEventPlayerSnapshot final : ServersideEvent<AnalyticsEventType::Snapshot> {
    AnalyticsEventPlayerSnapshotType GatheredFrom{};
    MergeBoardId CurrentStoryEventBoardId;
    int64_t HardDiamondsSaldo = 0;
    int64_t HardCoinsSaldo = 0;
    int64_t SessionCount = 0;
    int32_t TotalIAPBought = 0;
    // Meaningful only when TotalIAPBought is above zero; otherwise it holds the default time.
    VantTime FirstPurchase;
    VantTime FirstSession;
    double EngagementTimeInMin = 0;
    int32_t MergeGoalsCompleted = 0;
    int32_t MergeGoalsOpen = 0;
    // Event ids joined with ";". Null only in a default-constructed event, since gathering assigns
    // a string even when no event qualifies.
    Nullable<std::string> ActiveAndInteractedWithGameEvents;
    bool MusicIsMuted = false;
    bool SfxIsMuted = false;
    int32_t GarageInventorySlots = 0;
    // Derived from the slot count and the items stored, not read from the player directly.
    int32_t GarageFreeInventorySlots = 0;
    OrderedDictionary<std::string, int32_t> EmptyBoardSlots;
    OrderedDictionary<MergeBoardId, int32_t> HiddenBoardItems;
    float TotalIAPRevenue = 0;
    OrderedDictionary<MergeBoardId, int32_t> MergeCounts;
    // Stays null when there is no login on record or the last one has no location.
    Nullable<std::string> Location;
    Nullable<std::string> Device;
    ClientPlatform Platform{};

    AnalyticsEventPlayerSnapshot() = default;
    AnalyticsEventPlayerSnapshot(const PlayerModel& player, AnalyticsEventPlayerSnapshotType gatheredFrom);
    std::string EventDescription() const override { return ""; }

private:
    void GatherPurchases(const PlayerModel& player);
    void GatherBoards(const PlayerModel& player);
    void GatherSession(const PlayerModel& player);
};
VANT_DECLARE(AnalyticsEventPlayerSnapshot);

// The three dictionaries are filled in one loop and share their keys: a board found in one is
// found in the others, even if it holds no items.
struct AnalyticEventBoardState final : ServersideEvent<AnalyticsEventType::BoardStateSnapshot> {
    using ItemCounts = OrderedDictionary<ItemType, int32_t>;

    OrderedDictionary<MergeBoardId, ItemCounts> BoardItems;
    OrderedDictionary<MergeBoardId, ItemCounts> PartiallyVisibleBoardItems;
    // Null means the board has no inventory, while an empty count stands for an inventory without
    // items.
    OrderedDictionary<MergeBoardId, Nullable<ItemCounts>> InventoryItems;
    std::vector<HotspotId> MergeGoals;
    OrderedDictionary<EventId, Nullable<std::vector<EventTaskId>>> EventGoals;

    AnalyticEventBoardState() = default;
    explicit AnalyticEventBoardState(const PlayerModel& player);
    std::string EventDescription() const override { return "Board state snapshot taken"; }
};
VANT_DECLARE(AnalyticEventBoardState);

/// The running board events in which the player has completed a task, joined with ";".
std::string DescribePlayedBoardEvents(const PlayerModel& player);

} // namespace GameLogic
