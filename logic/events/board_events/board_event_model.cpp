/*
 * Runs a player's board event through its activation: start, pause, extension, end and payout.
 * Starting resets the progress flags, builds the board and opens the initial task; completing a
 * task pays it and puts its unlocked tasks in its place. Points are turned into levels one at a
 * time, and ConsumedLevel trails Level by the levels whose rewards are still unpaid. SoftFinalize
 * pauses play and decides between offering an extension and letting the player resolve, while
 * Finalize drops the board, the pocket and the open tasks. Level rewards survive that, because
 * they are worked out from the two level counters.
 */
#include "logic/events/board_events/board_event_model.h"

#include <algorithm>

#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/board/producers/generation_context.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/board_events/event_task_info.h"
#include "logic/events/boards/board_info.h"
#include "logic/events/event_items.h"
#include "logic/events/event_reports.h"
#include "logic/events/levels/event_levels.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "sdk/features/activables/activable_attributes.h"
#include "sdk/serialization/serialization_exceptions.h"

namespace GameLogic {

// Saves identify members by these numbers. The blocked ones are not used by any member here and
// must not be given to a new one. Member 15 has a failure handler because its type differs in old
// saves.
VANT_CLASS(BoardEventModel, "Code.GameLogic.GameEvents",
    Base(ExtendableEventStateBase),
    TypeCode(2),
    BlockedMembers(6, 8, 10, 16, 20),
    Member(1, ActivableId),
    Member(2, Level),
    Member(3, Points),
    Member(4, MergeBoard),
    Member(5, PocketItems),
    Member(7, CompletedTaskCount),
    Member(9, EventOfferModel),
    Member(11, LastSeenPoints),
    Member(12, LastSeenLevel),
    Member(13, IsEventSeen),
    Member(14, IsPlayable),
    Member(15, AvailableTaskIds, OnFailure(&Self::WorkaroundVantMember15)),
    Member(17, ConsumedLevel),
    Member(18, NotedPhasePreview),
    Member(19, NotedPhaseActive),
    Member(21, CanBeResolved),
    Member(22, RequestExtension));

VANT_CLASS(PlayerBoardEventsModel, "Code.GameLogic.GameEvents",
    Base(ExtendableEventSet<EventId, BoardEventInfo, BoardEventModel>),
    TypeCode(2),
    Attribute(VantActivableSetAttribute::Of<Self>(BoardEventInfo::KindId)),
    Member(1, StaleExtensionPurchaseInfos));

// Only a type mismatch where the save holds a VarInt is forgiven, and it yields an empty list. The
// bare throw passes on other mismatches, and exceptions of another type are not caught at all, so
// damaged data still fails to load.
Nullable<std::vector<EventTaskId>> BoardEventModel::WorkaroundVantMember15(
    const VantMemberDeserializationFailureParams& failure) {
    try {
        std::rethrow_exception(failure.Exception);
    } catch (const VantWireDataTypeMismatchDeserializationException& mismatch) {
        if (mismatch.EncounteredWireDataType != WireDataType::VarInt) throw;
    }
    return std::vector<EventTaskId>();
}

void BoardEventModel::OnStartedActivation(IPlayerModelBase& playerBase) {
    PlayerModel& player = Cast<PlayerModel>(playerBase);
    ExtendableGameEventState::OnStartedActivation(player);
    ReportEventState(player, ActivableId, GameEventState::Activated);

    // The pocket is left as it is: finalizing has emptied it, and a start that skips finalizing keeps it.
    CompletedTaskCount = 0;
    ConsumedLevel = 0;
    IsEventSeen = false;
    IsPlayable = true;
    // A popup that the event does not have counts as already shown, so nothing waits for it.
    NotedPhaseActive = !Info()->HasStartPopup();
    NotedPhasePreview = !Info()->HasIntroPopup();
    CanBeResolved = false;
    RequestExtension = false;
    BuildBoard(player);

    // Replaces the list, so tasks left from an earlier activation are gone. An event without an
    // initial task starts with an empty list, not a null one.
    AvailableTaskIds.Emplace();
    if (Info()->EventInitTask) AvailableTaskIds->push_back(Info()->EventInitTask->EventTaskId);
}

void BoardEventModel::BuildBoard(PlayerModel& player) {
    if (!Info()->HasCustomBoard()) {
        MergeBoard = nullptr;
        return;
    }

    const BoardInfo& layout = *Info()->BoardInfo;
    GenerationContext context(player);
    MergeBoard = MakeOwned<GameLogic::MergeBoard>(layout.BoardId, MergeBoardConstants::MergeBoardWidth,
                                                  MergeBoardConstants::MergeBoardHeight, player.CurrentTime(),
                                                  layout.BoardTuples(player.Config()), context);

    // Items that are on the board but not yet visible are left out, so they do not count as
    // discovered from the start.
    const auto isVisible = [](Ptr<const MergeItem> item) { return item && item->IsItemVisible(); };
    player.ProgressState->SetItemDiscovered(MergeBoardFinder::GetItemTypes(MergeBoard->GetBoardItems(), isVisible));
}

void BoardEventModel::SoftFinalize(IPlayerModelBase& playerBase) {
    PlayerModel& player = Cast<PlayerModel>(playerBase);
    ReportEventState(player, ActivableId, GameEventState::SoftFinalized);
    SetPlayable(false);

    // While an extension is on offer the event may still go on, so resolving is held back. If the
    // offer is declined, SkipExtension makes the check that is skipped here.
    RequestExtension = GetSuggestExtension(player);
    if (RequestExtension) {
        CanBeResolved = false;
    } else {
        CheckCanBeResolved();
    }
    ClearPortalItem(player);
}

void BoardEventModel::OnExtendedActivation(IPlayerModelBase& playerBase) {
    PlayerModel& player = Cast<PlayerModel>(playerBase);
    ReportEventState(player, ActivableId, GameEventState::Extended);
    SetPlayable(true);
    // SoftFinalize took the portal item back when the event paused, so it has to be lent again for
    // the player to reach the board.
    if (Info()->PortalItem) LendEventItem(player, *Info()->PortalItem);
}

void BoardEventModel::Finalize(IPlayerModelBase& playerBase) {
    PlayerModel& player = Cast<PlayerModel>(playerBase);
    ReportEventState(player, ActivableId, GameEventState::Finalized);
    // One completed task is enough for the event to be reported as completed.
    if (CompletedTaskCount > 0) ReportEventCompleted(player, ActivableId);

    ClearPortalItem(player);
    // Must come before the board is dropped, since SetPlayable also marks the board as ended.
    SetPlayable(false);
    CheckCanBeResolved();
    MergeBoard = nullptr;
    PocketItems.clear();
    AvailableTaskIds.Emplace();
}

// Keeps the flag and the board's ended state in step; set IsPlayable through here once a board
// exists.
void BoardEventModel::SetPlayable(bool isPlayable) {
    IsPlayable = isPlayable;
    if (MergeBoard) MergeBoard->SetEnded(!isPlayable);
}

void BoardEventModel::ClearPortalItem(PlayerModel& player) const {
    if (Info()->PortalItem) TakeBackEventItems(player, *Info()->PortalItem);
}

MergeBoardId BoardEventModel::GetBoardIdentifier() const {
    return Info()->HasCustomBoard() ? Info()->BoardInfo->BoardId : nullptr;
}

bool BoardEventModel::HasItemAccessToBoard(const PlayerModel& player) const {
    // Without a portal item or a board there is nothing to be locked out of, so access is granted.
    // A portal item inside a bubble does not count.
    if (!Info()->PortalItem || !MergeBoard) return true;
    return player.GarageMergeBoard->HasAtLeastOneVisibleItem(*Info()->PortalItem, /*areBubbleItemsAllowed=*/false);
}

RewardList BoardEventModel::CompleteTask(EventTaskId taskId, PlayerModel& player) {
    if (!AvailableTaskIds) return {};
    std::vector<EventTaskId>& available = *AvailableTaskIds;
    // Kept as an index because the erase and the inserts below invalidate iterators. It stays
    // valid after the erase, at most equal to the new size.
    const auto position = std::ranges::find(available, taskId) - available.begin();
    if (position == std::ssize(available)) return {};
    available.erase(available.begin() + position);

    const Ptr<const EventTaskInfo> task = Info()->TryGetTask(taskId);
    // An id that the event does not list is still removed from the available tasks, but pays
    // nothing and is not counted.
    if (!task) return {};

    // Tested before the increment, so that only the first completed task of an activation reports
    // the interaction.
    if (CompletedTaskCount == 0) ReportEventState(player, ActivableId, GameEventState::InteractedWith);
    ++CompletedTaskCount;
    GrantRewards(task->Rewards.OrEmpty(), player, AnalyticsContext::ForEventTask(ActivableId, taskId));

    // Each goes to the same place, so they end up in reverse. The server's checksums rely on that.
    for (const EventTaskId unlocked : task->UnlockTasks.OrEmpty()) {
        // With tasks [1, 2, 3], completing 2, which unlocks 5 and 6, gives [1, 3], then [1, 5, 3],
        // then [1, 6, 5, 3].
        available.insert(available.begin() + position, (*Info())[unlocked].EventTaskId);
    }
    return task->Rewards.OrEmpty();
}

int32_t BoardEventModel::GetCountOfCanCompletableTasks(const PlayerModel& player) const {
    const auto boards = player.GetMergeBoards();
    const auto canComplete = [&](EventTaskId taskId) {
        // Each task is tested on its own, so two tasks that need the same single item are both
        // counted.
        return MasterFunctions::AllItemsCanBeFoundFromBoards(boards,
                                                             player.Config().EventTasks[taskId].RequiredItems());
    };
    return static_cast<int32_t>(std::ranges::count_if(AvailableTaskIds.OrEmpty(), canComplete));
}

int32_t BoardEventModel::GetLastLevel() const {
    return LevelSet().Count();
}

RewardList BoardEventModel::CurrentLevelReached(PlayerModel& player) {
    // Level is the index of the next level to take, so it is read before the increment. The
    // increment must precede the claim, which pays only levels below Level. With both counters at
    // 2, level 2 is read, Level becomes 3, and the claim pays level 2 and moves ConsumedLevel to
    // 3.
    const EventLevelInfo& reached = *LevelSet().GetLevel(Level);
    ++Level;
    if (LevelSet().Rewarding == EventLevels::RewardingType::LevelReached) ClaimAvailableRewards(player);
    MarkLevelSeen();
    return reached.Rewards.OrEmpty();
}

void BoardEventModel::UpdateEventSeenState(PlayerModel& player) {
    // With Level at 1 and points that reach 3, the loop takes two levels. If the points reach no
    // new level, only the points are marked as seen.
    const int32_t reached = LevelSet().TryGetLevelAtPoints(Points);
    while (Level < reached) CurrentLevelReached(player);
    MarkPointsSeen();
}

RewardList BoardEventModel::GetAvailableRewards() const {
    return LevelSet().GetRewardsUntilLevel(ConsumedLevel, Level);
}

void BoardEventModel::ClaimAvailableRewards(PlayerModel& player) {
    // Advancing ConsumedLevel with each payment keeps a second call from paying again. From
    // ConsumedLevel 1 and Level 3 it pays levels 1 and 2 and stops at 3.
    for (; ConsumedLevel < Level; ++ConsumedLevel) {
        GrantRewards(LevelSet().GetLevel(ConsumedLevel)->Rewards.OrEmpty(), player,
                     AnalyticsContext::ForEvent(ActivableId));
    }
}

bool BoardEventModel::GetSuggestExtension(const PlayerModel& player) const {
    // With no open tasks left there is nothing to extend for, even if extensions remain.
    return LatestActivationCanBeExtended(player) && !AvailableTaskIds.OrEmpty().empty();
}

void BoardEventModel::SkipExtension() {
    RequestExtension = false;
    // Sets the count to the maximum instead of adding one: with 0 of 2 extensions used, it goes
    // straight to 2.
    LatestActivationNumExtended = ExtendableEventParams().MaxExtensionsPerActivation;
    CheckCanBeResolved();
}

void BoardEventModel::CheckCanBeResolved() {
    // Needs both a track that pays at the end and something unpaid, so a player who reached no
    // level has nothing to resolve.
    CanBeResolved = LevelSet().PaysAtEventEnd() && !GetAvailableRewards().empty();
}

void BoardEventModel::Resolve(PlayerModel& player) {
    ClaimAvailableRewards(player);
    // The claim has just emptied the available rewards, so this clears CanBeResolved.
    CheckCanBeResolved();
    ReportEventState(player, ActivableId, GameEventState::Resolved);
}

Owned<BoardEventModel> PlayerBoardEventsModel::CreateActivableState(const BoardEventInfo& info,
                                                                    IPlayerModelBase&) const {
    return MakeOwned<BoardEventModel>(info);
}

} // namespace GameLogic
