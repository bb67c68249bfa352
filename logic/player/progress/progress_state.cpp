/*
 * Keeps the player's progress in sets, counters and stored texts, and declares which of them are
 * serialized. Discoveries and new decorations raise their events only when the set really grew, so
 * repeated calls are silent. Completed director groups stay sorted for binary search, and changes
 * to the visible hotspots move a stamp that readers can compare. An event board runs from
 * `StartNewEventBoard` to `EndCurrentEventBoard`, while its counters outlive it.
 */
#include "logic/player/progress/progress_state.h"

#include <algorithm>

#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/story/dc_group_id.h"
#include "sdk/core/collections/sequences.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/core/text/strings.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

constexpr auto NotificationsGroupId = DCGroupId{5};
// Joins the two names into one key, so neither name may contain a tab.
constexpr char AnimationSplitChar = '\t';

std::string AnimationKey(std::string_view objectName, std::string_view trackName) {
    return std::string(objectName) + AnimationSplitChar + std::string(trackName);
}

size_t SlotIndex(int32_t slot) {
    // The check comes before the cast, because -1 as `size_t` would become a huge index and
    // `SetDecorationToSlot` would try to grow the list to it.
    if (slot < 0) throw ArgumentOutOfRangeException(Format("There is no decoration slot {0}", slot), "slot");
    return static_cast<size_t>(slot);
}

} // namespace

// `_visibleHotspotsStamp` and the two events are not listed, so a newly read object starts with
// stamp 0 and no subscribers. The event board's status is marked `NoChecksum`, unlike the other
// fields of the board.
VANT_CLASS(ProgressState, "GameLogic.Player",
    Member(2, _playerLevel, Named("playerLevel")),
    Member(3, _eventGroupsCompleted, Named("eventGroupsCompleted"), ExcludeFromGdprExport),
    Member(4, _visibleHotspots, Named("visibleHotspots"), ExcludeFromGdprExport),
    Member(5, _completedHotspots, Named("completedHotspots"), ExcludeFromGdprExport),
    Member(6, _storedAnimationStates, Named("storedAnimationStates"), ExcludeFromGdprExport),
    Member(7, _discoveredItemTypes, Named("discoveredItemTypes"), ExcludeFromGdprExport),
    Member(8, _boughtBoxAmounts, Named("boughtBoxAmounts")),
    Member(9, _random, Named("random"), ExcludeFromGdprExport),
    Member(12, _endTimeOfCurrentEventBoard, Named("endTimeOfCurrentEventBoard"), ExcludeFromGdprExport),
    Member(13, _currentEventBoardAdventureStep, Named("currentEventBoardAdventureStep"), ExcludeFromGdprExport),
    Member(14, _currentEventBoardStatus, Named("currentEventBoardStatus"), NoChecksum, ExcludeFromGdprExport),
    Member(17, _undoItemSellItem, Named("undoItemSellItem"), ExcludeFromGdprExport),
    Member(18, _undoItemSellCoordinateX, Named("undoItemSellCoordinateX"), ExcludeFromGdprExport),
    Member(19, _undoItemSellCoordinateY, Named("undoItemSellCoordinateY"), ExcludeFromGdprExport),
    Member(22, _addedMassEmails, Named("addedMassEmails")),
    Member(24, _isInventoryAvailable, Named("isInventoryAvailable"), ExcludeFromGdprExport),
    Member(25, _ownedDecorations, Named("ownedDecorations"), ExcludeFromGdprExport),
    Member(26, _visibleDecorations, Named("visibleDecorations"), ExcludeFromGdprExport),
    Member(27, _undoBoardId, Named("undoBoardId"), ExcludeFromGdprExport),
    Member(29, _currentEventBoardId, Named("currentEventBoardId2"), ExcludeFromGdprExport),
    Member(30, _nextPossibleEventReplayDay, Named("nextPossibleEventReplayDay2"), ExcludeFromGdprExport),
    Member(31, _eventProgressValues, Named("eventProgressValues2"), ExcludeFromGdprExport),
    Member(32, _eventStartedTimes, Named("eventStartedTimes2"), ExcludeFromGdprExport),
    Member(33, _eventsStartedAtLeastOnce, Named("eventsStartedAtLeastOnce"), ExcludeFromGdprExport),
    Member(34, _storedEngineAnimationStates, Named("storedEngineAnimationStates"), ExcludeFromGdprExport),
    Member(40, FinalizedHotspots, ExcludeFromGdprExport),
    Member(42, _claimedDiscoveryRewards, Named("claimedDiscoveryRewards"), ExcludeFromGdprExport),
    Member(43, _claimedDiscoveryCompletionRewards, Named("claimedDiscoveryCompletionRewards"), ExcludeFromGdprExport),
    Member(44, LastCompletedStory, ExcludeFromGdprExport));

const DecorationId ProgressState::DecorationNone = DecorationId::FromString("None");

bool ProgressState::CheckIfDirectorEventGroupIsCompleted(DCGroupId group) const {
    // Binary search is right only while the list is in ascending order, so whatever adds to it
    // must restore that order.
    return std::ranges::binary_search(_eventGroupsCompleted, group);
}

void ProgressState::SetDirectorEventGroupCompleted(DCGroupId group) {
    // Keeps the list free of duplicates, which `ForgetDirectorEventGroup` relies on: it erases a
    // single entry.
    if (CheckIfDirectorEventGroupIsCompleted(group)) return;

    _eventGroupsCompleted.push_back(group);
    // Adding 4 to {2, 7} gives {2, 7, 4}, which this sorts to {2, 4, 7}.
    std::ranges::sort(_eventGroupsCompleted);
}

void ProgressState::ForgetDirectorEventGroup(DCGroupId group) {
    const auto found = std::ranges::find(_eventGroupsCompleted, group);
    // Erasing keeps the remaining order, so no sort is needed. A group that was never completed is
    // ignored.
    if (found != _eventGroupsCompleted.end()) _eventGroupsCompleted.erase(found);
}

bool ProgressState::ReachedNotifications() const {
    // True once group 5 is completed, and false again if that group is forgotten.
    return Contains(_eventGroupsCompleted, NotificationsGroupId);
}

void ProgressState::StampVisibleHotspots(HotspotId changed) {
    // Adds the id on removal as well as on addition. Showing and then hiding hotspot 12 moves the
    // stamp from 0 to 12 to 24, not back to 0, so a reader that compares stamps notices.
    _visibleHotspotsStamp += static_cast<int32_t>(changed);
}

bool ProgressState::AddVisibleHotspot(HotspotId id) {
    if (id == HotspotId::None) return false;

    // Stamped before it is known whether the hotspot is new, so adding a visible one again moves
    // the stamp too.
    StampVisibleHotspots(id);
    return _visibleHotspots.Add(id);
}

void ProgressState::RemoveVisibleHotspot(HotspotId id) {
    _visibleHotspots.Remove(id);
    StampVisibleHotspots(id);
}

void ProgressState::RemoveVisibleIfExists(HotspotId id) {
    // `RemoveVisibleHotspot` stamps even when the hotspot is absent; testing first leaves the
    // stamp alone in that case.
    if (IsHotspotVisible(id)) RemoveVisibleHotspot(id);
}

void ProgressState::AddCompletedHotspot(HotspotId id) {
    if (id != HotspotId::None) _completedHotspots.Add(id);
}

void ProgressState::SetItemDiscovered(ItemType item) {
    // `Add` tells whether the type is new. One taken back with `SetItemNotDiscovered` counts as
    // new again and raises the event once more.
    if (_discoveredItemTypes.Add(item)) ItemDiscovered.Invoke(item);
}

void ProgressState::SetItemDiscovered(std::span<const ItemType> items) {
    // Each type goes through the single overload, so every new one raises its own event and a
    // duplicate in the span raises none.
    for (const ItemType item : items) SetItemDiscovered(item);
}

void ProgressState::SetItemNotDiscovered(std::span<const ItemType> items) {
    for (const ItemType item : items) SetItemNotDiscovered(item);
}

bool ProgressState::IsItemDiscoveryCompletionRewardClaimed(MergeChainId chain) const {
    return _claimedDiscoveryCompletionRewards.Contains(chain);
}

void ProgressState::SetItemDiscoveryCompletionRewardClaimed(MergeChainId chain) {
    _claimedDiscoveryCompletionRewards.Add(chain);
}

int32_t ProgressState::GetClaimedItemDiscoveryCompletionRewardCount() const {
    return _claimedDiscoveryCompletionRewards.Count();
}

void ProgressState::ClearItemDiscoveryRewardClaims() {
    // Only the claims are forgotten; the discovered types stay.
    _claimedDiscoveryRewards.Clear();
    _claimedDiscoveryCompletionRewards.Clear();
}

void ProgressState::UpdateStoredAnimationState(std::string_view objectName, std::string_view trackName,
                                               Nullable<std::string> animation) {
    // A null animation is still an entry: it reads back as empty text, just like a missing one,
    // but stays in the list from `GetStoredAnimationStates` until it is removed.
    _storedAnimationStates.AddOrReplace(AnimationKey(objectName, trackName), std::move(animation));
}

std::string ProgressState::GetStoredAnimationState(std::string_view objectName, std::string_view trackName) const {
    return _storedAnimationStates.GetValueOrDefault(AnimationKey(objectName, trackName)).OrEmpty();
}

void ProgressState::RemoveStoredAnimationState(std::string_view objectName, std::string_view trackName) {
    _storedAnimationStates.Remove(AnimationKey(objectName, trackName));
}

std::vector<StoredAnimationState> ProgressState::GetStoredAnimationStates() const {
    std::vector<StoredAnimationState> states;
    for (const auto& [key, animation] : _storedAnimationStates) {
        const std::vector<std::string_view> names = Split(key, AnimationSplitChar);
        // "gate" and "open" are stored as one key and split back into two names. A key that does
        // not split into exactly two is left out of the result, though a lookup with the same
        // names would still find it.
        if (names.size() == 2) states.push_back({std::string(names[0]), std::string(names[1]), animation.OrEmpty()});
    }
    return states;
}

void ProgressState::UpdateStoredEngineAnimationState(const std::string& objectName, Nullable<std::string> animation) {
    _storedEngineAnimationStates.AddOrReplace(objectName, std::move(animation));
}

std::string ProgressState::GetStoredEngineAnimationState(const std::string& objectName) const {
    return _storedEngineAnimationStates.GetValueOrDefault(objectName).OrEmpty();
}

std::vector<std::pair<std::string, std::string>> ProgressState::GetStoredEngineAnimationStates() const {
    std::vector<std::pair<std::string, std::string>> states;
    for (const auto& [objectName, animation] : _storedEngineAnimationStates) {
        // The key is the object name alone, so there is nothing to split, and each object has one
        // animation.
        states.emplace_back(objectName, animation.OrEmpty());
    }
    return states;
}

void ProgressState::IncreaseBoxesBoughtAmount(ItemType box) {
    // The first purchase creates the entry at 0 and raises it to 1; a box never bought reads as 0.
    ++_boughtBoxAmounts.GetOrAdd(box);
}

int32_t ProgressState::GetBoxesBoughtAmount(ItemType box) const {
    return _boughtBoxAmounts.GetValueOrDefault(box);
}

void ProgressState::StartNewEventBoard(MergeBoardId boardId, VantTime endTime) {
    _currentEventBoardId = boardId;
    _endTimeOfCurrentEventBoard = endTime;
    _currentEventBoardAdventureStep = 0;
    // The status goes on to `Started` through `EventBoardIsGenerated` and to `CollectReward`
    // through `ShouldCollectEventBoardReward`.
    _currentEventBoardStatus = CalendarBoardEventStatus::NotStarted;
    // Counts every start, replays included. The board's event progress is not touched here;
    // `ResetEventProgress` does that.
    IncreaseEventStartedTimes(boardId);
}

void ProgressState::EndCurrentEventBoard() {
    _currentEventBoardId = nullptr;
    _endTimeOfCurrentEventBoard = VantTime::Epoch;
    _currentEventBoardAdventureStep = 0;
    // Stays `Finished`, with a null board id, until the next start; it does not return to `None`.
    _currentEventBoardStatus = CalendarBoardEventStatus::Finished;
}

void ProgressState::IncreaseEventStartedTimes(MergeBoardId boardId) {
    ++_eventStartedTimes.GetOrAdd(boardId);
}

int32_t ProgressState::GetEventStartedTimes(MergeBoardId boardId) const {
    return _eventStartedTimes.GetValueOrDefault(boardId);
}

int64_t ProgressState::GetNextPossibleEventReplayEpochDay(MergeBoardId boardId) const {
    // 0 when no day was ever set for the board.
    return _nextPossibleEventReplayDay.GetValueOrDefault(boardId);
}

void ProgressState::SetNextPossibleEventReplayEpochDay(MergeBoardId boardId, int64_t day) {
    _nextPossibleEventReplayDay.AddOrReplace(boardId, day);
}

void ProgressState::ResetEventProgress(MergeBoardId boardId) {
    // Creates the entry that `IncrementEventProgress` needs, so it must run first for each board:
    // a reset followed by increments of 3 and 4 gives 7. Both ignore a null board.
    if (boardId) _eventProgressValues.AddOrReplace(boardId, 0);
}

void ProgressState::IncrementEventProgress(MergeBoardId boardId, int32_t increment) {
    if (boardId) _eventProgressValues.At(boardId) += increment;
}

int32_t ProgressState::GetEventProgress(MergeBoardId boardId) const {
    // Unlike the increment, reading a board that was never reset does not throw and gives 0.
    return _eventProgressValues.GetValueOrDefault(boardId);
}

void ProgressState::AddEventStarted(const std::string& eventId) {
    // An empty id is not recorded, so it never counts as started.
    if (!eventId.empty()) _eventsStartedAtLeastOnce.Add(eventId);
}

bool ProgressState::HasStartedEventAtLeastOnce(const std::string& eventId) const {
    return _eventsStartedAtLeastOnce.Contains(eventId);
}

void ProgressState::SetUndoSellItem(MergeBoardId boardId, Shared<MergeItem> item, Coordinate cell) {
    // There is room for one sale: a new one replaces the last, which can then no longer be undone.
    // The shared pointer keeps the sold item alive meanwhile.
    _undoBoardId = boardId;
    _undoItemSellItem = std::move(item);
    _undoItemSellCoordinateX = cell.X;
    _undoItemSellCoordinateY = cell.Y;
}

void ProgressState::ClearUndoSellItem() {
    // The null item is what makes `CanUndoSell` false; the cell becomes (-1, -1).
    SetUndoSellItem(nullptr, nullptr, Coordinate(NoCoordinate, NoCoordinate));
}

UndoableSale ProgressState::GetUndoSellItem() const {
    // Ask `CanUndoSell` first, since with nothing to undo the item is null.
    return {_undoBoardId, _undoItemSellItem, Coordinate(_undoItemSellCoordinateX, _undoItemSellCoordinateY)};
}

void ProgressState::AddNewDecoration(DecorationId decoration) {
    if (_ownedDecorations.Add(decoration.Value())) DecorationAdded.Invoke(decoration);
}

bool ProgressState::DoesOwnDecoration(DecorationId decoration) const {
    // `DecorationNone` passes without being in the set, so it does not add to
    // `GetOwnedDecorationCount`.
    return decoration == DecorationNone || _ownedDecorations.Contains(decoration.Value());
}

void ProgressState::SetDecorationToSlot(DecorationId decoration, int32_t slot) {
    const size_t index = SlotIndex(slot);
    // Grows only as far as needed: filling slot 3 of an empty list makes four elements, with slots
    // 0 to 2 left unfilled.
    if (index >= _visibleDecorations.size()) _visibleDecorations.resize(index + 1);
    _visibleDecorations[index] = decoration.Value();
}

DecorationId ProgressState::GetDecorationInSlot(int32_t slot) const {
    const size_t index = SlotIndex(slot);
    // A slot past the end, a null one and an empty text all read as `DecorationNone`, so callers
    // need not know how long the list is.
    if (index >= _visibleDecorations.size() || _visibleDecorations[index].OrEmpty().empty()) return DecorationNone;
    return DecorationId::FromString(*_visibleDecorations[index]);
}

int32_t ProgressState::GetVisibleDecorationCount() const {
    const auto isFilled = [](const Nullable<std::string>& slot) { return !slot.OrEmpty().empty(); };
    return static_cast<int32_t>(std::ranges::count_if(_visibleDecorations, isFilled));
}

std::string GameLogicExtensions::LegacyEventShopPlacement(MergeBoardId mergeBoard) {
    // The placement text cannot be derived from the board's name, as the third one shows, so each
    // new story event board needs its own line here or it throws.
    if (mergeBoard == MergeBoardId::LegacyEventOrrith) return "OrrithEvent";
    if (mergeBoard == MergeBoardId::LegacyEventQuessaVintha) return "QuessaEvent";
    if (mergeBoard == MergeBoardId::LegacyEventCassimer) return "TinCanEvent";
    throw ArgumentOutOfRangeException(Format("{0} is not the board of a story event", mergeBoard), "mergeBoard");
}

} // namespace GameLogic
