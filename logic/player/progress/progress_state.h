// Everything that the player has achieved, other than money: the level, the state of the map, what has been
// discovered, decorations, and the counters of event boards.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "logic/board/chains/merge_chain_id.h"
#include "logic/board/coordinate.h"
#include "logic/board/merge_board_id.h"
#include "logic/player/decorations/decoration_id.h"
#include "logic/player/story/story_ids.h"
#include "sdk/core/events/event.h"
#include "sdk/core/random/random_pcg.h"

namespace GameLogic {

struct PlayerLevelData;

VANT_ENUM(CalendarBoardEventStatus, None = 0, NotStarted = 1, Started = 2, CollectReward = 3, Finished = 4);

/// The mails that every player gets once.
VANT_ENUM(MassMailIdenfiers,
    None = 0,
    December2020PatchIssueApology = 1,
    FirstEventProgressApologyForLevel20 = 2,
    GardenRightRedesignRebate2021 = 3);

struct StoredAnimationState {
    std::string ObjectName;
    std::string TrackName;
    std::string Animation;

    bool operator==(const StoredAnimationState&) const = default;
};

/// The last sale, for as long as it can be undone.
struct UndoableSale {
    MergeBoardId BoardId;
    Shared<MergeItem> Item;
    Coordinate Cell;
};

class ProgressState {
    VANT_DECLARE_FRIEND(ProgressState);

public:
    /// Stands for an empty slot, and counts as owned.
    static const DecorationId DecorationNone;

    /// A blank to read into.
    ProgressState() = default;
    explicit ProgressState(RandomPCG random) : _random(random) {}

    // The level. Where the config has no row for a level, its data is null.
    int32_t GetCurrentPlayerLevel() const { return _playerLevel; }
    void SetCurrentPlayerLevel(int32_t level) { _playerLevel = level; }
    const PlayerLevelData* CurrentLevelData(const PlayerModel& player) const;
    const PlayerLevelData* NextLevelData(const PlayerModel& player) const;
    static const PlayerLevelData* LevelData(const PlayerModel& player, int32_t level);
    static int32_t MaxLevel(const PlayerModel& player);

    // What has been unlocked.
    static bool GetCanSellItems(const PlayerModel& player);
    static bool IsShopAvailable(const PlayerModel& player);
    static bool GetBubblesCanAppear(const PlayerModel& player);
    static bool IsShopOffersAvailable(const PlayerModel& player);
    static bool IsInventoryAvailable(const PlayerModel& player);
    static bool IsTodoAvailable(const PlayerModel& player);
    static bool IsDailyTasksAvailable(const PlayerModel& player);
    static bool IsCodexAvailable(const PlayerModel& player);
    static bool UnfoldEventCalendarView(const PlayerModel& player);

    // Director groups.
    /// In ascending order.
    const std::vector<DCGroupId>& GetAllCompletedDirectorEventGroups() const { return _eventGroupsCompleted; }
    bool CheckIfDirectorEventGroupIsCompleted(DCGroupId group) const;
    void SetDirectorEventGroupCompleted(DCGroupId group);
    void ForgetDirectorEventGroup(DCGroupId group);
    bool ReachedNotifications() const;

    // Hotspots.
    /// True when the hotspot was not visible before.
    bool AddVisibleHotspot(HotspotId id);
    void RemoveVisibleHotspot(HotspotId id);
    void RemoveVisibleIfExists(HotspotId id);
    bool IsHotspotVisible(HotspotId id) const { return _visibleHotspots.Contains(id); }
    OrderedSet<HotspotId> GetVisibleHotspots() const { return _visibleHotspots; }
    /// Differs from its last value when the visible hotspots may have changed.
    int32_t GetLastChangedVisibleHotspotHash() const { return _visibleHotspotsStamp; }
    void AddCompletedHotspot(HotspotId id);
    void RemoveCompletedHotspot(HotspotId id) { _completedHotspots.Remove(id); }
    bool RemoveCompletedIfExists(HotspotId id) { return _completedHotspots.Remove(id); }
    bool HasHotspotBeenCompleted(HotspotId id) const { return _completedHotspots.Contains(id); }
    int32_t CountCompletedHotspots() const { return _completedHotspots.Count(); }
    OrderedSet<HotspotId> GetCompletedHotspots() const { return _completedHotspots; }
    void MarkHotspotFinalized(HotspotId id) { FinalizedHotspots.Add(id); }
    bool IsHotspotFinalized(HotspotId id) const { return FinalizedHotspots.Contains(id); }

    // Discoveries.
    void SetItemDiscovered(ItemType item);
    void SetItemDiscovered(std::span<const ItemType> items);
    void SetItemNotDiscovered(ItemType item) { _discoveredItemTypes.Remove(item); }
    void SetItemNotDiscovered(std::span<const ItemType> items);
    bool HasItemBeenDiscovered(ItemType item) const { return _discoveredItemTypes.Contains(item); }
    const OrderedSet<ItemType>& GetDiscoveredItemTypes() const { return _discoveredItemTypes; }
    bool IsItemDiscoveryRewardClaimed(ItemType item) const { return _claimedDiscoveryRewards.Contains(item); }
    void SetItemDiscoveryRewardClaimed(ItemType item) { _claimedDiscoveryRewards.Add(item); }
    bool IsItemDiscoveryCompletionRewardClaimed(MergeChainId chain) const;
    void SetItemDiscoveryCompletionRewardClaimed(MergeChainId chain);
    int32_t GetClaimedItemDiscoveryCompletionRewardCount() const;
    void ClearItemDiscoveryRewardClaims();

    // The poses in which the map's objects were left. One that was never stored is the empty text.
    void UpdateStoredAnimationState(std::string_view objectName, std::string_view trackName,
                                    Nullable<std::string> animation);
    std::string GetStoredAnimationState(std::string_view objectName, std::string_view trackName) const;
    void RemoveStoredAnimationState(std::string_view objectName, std::string_view trackName);
    std::vector<StoredAnimationState> GetStoredAnimationStates() const;
    void UpdateStoredEngineAnimationState(const std::string& objectName, Nullable<std::string> animation);
    std::string GetStoredEngineAnimationState(const std::string& objectName) const;
    /// Pairs of object name and animation.
    std::vector<std::pair<std::string, std::string>> GetStoredEngineAnimationStates() const;

    void IncreaseBoxesBoughtAmount(ItemType box);
    int32_t GetBoxesBoughtAmount(ItemType box) const;

    // The story event board, of which one runs at a time.
    void StartNewEventBoard(MergeBoardId boardId, VantTime endTime);
    void EventBoardIsGenerated() { _currentEventBoardStatus = CalendarBoardEventStatus::Started; }
    void ShouldCollectEventBoardReward() { _currentEventBoardStatus = CalendarBoardEventStatus::CollectReward; }
    void EndCurrentEventBoard();
    void SetNewEventEndtime(VantTime time) { _endTimeOfCurrentEventBoard = time; }
    VantTime GetEndTimeOfCurrentEventBoard() const { return _endTimeOfCurrentEventBoard; }
    MergeBoardId GetCurrentStoryEventBoardId() const { return _currentEventBoardId; }
    CalendarBoardEventStatus GetCurrentEventBoardStatus() const { return _currentEventBoardStatus; }
    int32_t GetCurrentEventBoardAdventureStep() const { return _currentEventBoardAdventureStep; }
    void IncreaseCurrentEventBoardAdventureStep() { ++_currentEventBoardAdventureStep; }
    void IncreaseEventStartedTimes(MergeBoardId boardId);
    int32_t GetEventStartedTimes(MergeBoardId boardId) const;
    int64_t GetNextPossibleEventReplayEpochDay(MergeBoardId boardId) const;
    void SetNextPossibleEventReplayEpochDay(MergeBoardId boardId, int64_t day);

    // Timed events.
    void ResetEventProgress(MergeBoardId boardId);
    /// Throws unless the board's progress has been reset before.
    void IncrementEventProgress(MergeBoardId boardId, int32_t increment);
    int32_t GetEventProgress(MergeBoardId boardId) const;
    void AddEventStarted(const std::string& eventId);
    bool HasStartedEventAtLeastOnce(const std::string& eventId) const;

    // Undoing a sale.
    void SetUndoSellItem(MergeBoardId boardId, Shared<MergeItem> item, Coordinate cell);
    void ClearUndoSellItem();
    bool CanUndoSell() const { return _undoItemSellItem != nullptr; }
    UndoableSale GetUndoSellItem() const;

    void MassMailAddedForPlayer(MassMailIdenfiers mail) { _addedMassEmails.Add(mail); }
    bool IsMassMailAdded(MassMailIdenfiers mail) const { return _addedMassEmails.Contains(mail); }

    // Decorations. Slots count from 0.
    void AddNewDecoration(DecorationId decoration);
    bool DoesOwnDecoration(DecorationId decoration) const;
    bool DoesOwnAnyDecoration() const { return !_ownedDecorations.IsEmpty(); }
    int32_t GetOwnedDecorationCount() const { return _ownedDecorations.Count(); }
    void SetDecorationToSlot(DecorationId decoration, int32_t slot);
    DecorationId GetDecorationInSlot(int32_t slot) const;
    int32_t GetVisibleDecorationCount() const;

    /// The completed hotspots whose finishing step has run.
    OrderedSet<HotspotId> FinalizedHotspots;
    StoryDefinitionId LastCompletedStory;

    /// Raised once for each type, when it is first discovered.
    Event<ItemType> ItemDiscovered;
    /// Raised once for each decoration, when the player first owns it.
    Event<DecorationId> DecorationAdded;

private:
    static constexpr int32_t NoCoordinate = -1;

    void StampVisibleHotspots(HotspotId changed);

    int32_t _playerLevel = 1;
    std::vector<DCGroupId> _eventGroupsCompleted;
    OrderedSet<HotspotId> _visibleHotspots;
    OrderedSet<HotspotId> _completedHotspots;
    int32_t _visibleHotspotsStamp = 0;

    OrderedSet<ItemType> _discoveredItemTypes;
    OrderedSet<ItemType> _claimedDiscoveryRewards;
    OrderedSet<MergeChainId> _claimedDiscoveryCompletionRewards;
    OrderedDictionary<ItemType, int32_t> _boughtBoxAmounts;

    OrderedDictionary<std::string, Nullable<std::string>> _storedAnimationStates;
    OrderedDictionary<std::string, Nullable<std::string>> _storedEngineAnimationStates;

    MergeBoardId _currentEventBoardId;
    VantTime _endTimeOfCurrentEventBoard;
    int32_t _currentEventBoardAdventureStep = 0;
    CalendarBoardEventStatus _currentEventBoardStatus = CalendarBoardEventStatus::None;
    OrderedDictionary<MergeBoardId, int64_t> _nextPossibleEventReplayDay;
    OrderedDictionary<MergeBoardId, int32_t> _eventProgressValues;
    OrderedDictionary<MergeBoardId, int32_t> _eventStartedTimes;
    OrderedSet<std::string> _eventsStartedAtLeastOnce;

    MergeBoardId _undoBoardId;
    Shared<MergeItem> _undoItemSellItem;
    int32_t _undoItemSellCoordinateX = NoCoordinate;
    int32_t _undoItemSellCoordinateY = NoCoordinate;

    OrderedSet<MassMailIdenfiers> _addedMassEmails;
    OrderedSet<std::string> _ownedDecorations;
    std::vector<Nullable<std::string>> _visibleDecorations;

    // No rule reads these two, but they are part of every stored player and of the checksum.
    RandomPCG _random;
    bool _isInventoryAvailable = false;
};

namespace GameLogicExtensions {

/// The shop placement of a story event. Throws for any other board.
std::string LegacyEventShopPlacement(MergeBoardId mergeBoard);

} // namespace GameLogicExtensions
} // namespace GameLogic
