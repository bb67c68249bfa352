/*
 * Runs a player's clean-up from activation through its levels to its end. Opening a level replaces
 * the board, clears both flags and takes back lent spawner items; filling a slot then pays
 * patterns and the slot, and closes the level once the board is full. Level is the shared index
 * into the event's lists of boards, pattern sets, costs, spawners and rewards, so it has to be
 * right before any of them is read. The set at the end drives this on each tick, starting
 * scheduled events and ending active ones while the feature is locked.
 */
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"

#include <algorithm>
#include <limits>

#include "logic/actions/operations/counting_operations.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board.h"
#include "logic/config/game_feature_setting.h"
#include "logic/config/shared_game_config.h"
#include "logic/events/event_items.h"
#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"
#include "logic/player/analytics_context.h"
#include "logic/player/player_model.h"
#include "logic/player/player_model_listeners.h"
#include "sdk/features/activables/activable_attributes.h"

namespace GameLogic {
namespace {

/// The level's entry, or the nearest one. Null for an empty list.
template <class T>
const T* EntryForLevel(const Nullable<std::vector<T>>& list, int32_t level) {
    // Besides having no entry to give, an empty list would make the upper bound below -1, and
    // std::clamp needs its bounds in order.
    if (list.OrEmpty().empty()) return nullptr;
    // With three entries, level 1 takes index 1 and level 5 takes index 2.
    return &list->at(std::clamp<ptrdiff_t>(level, 0, std::ssize(*list) - 1));
}

} // namespace

VANT_CLASS(GarageCleanupEventModel, "Code.GameLogic.GameEvents",
    Base(VantActivableState),
    TypeCode(5),
    Member(1, ActivableId),
    Member(2, Level),
    Member(3, BoardModel),
    Member(4, LevelStarted),
    Member(5, SpawnerItemClaimed));

VANT_CLASS(PlayerGarageCleanupEventsModel, "Code.GameLogic.GameEvents",
    Base(VantActivableSet<GarageCleanupEventId, GarageCleanupEventInfo, GarageCleanupEventModel>),
    TypeCode(5),
    Attribute(VantActivableSetAttribute::Of<Self>(GarageCleanupEventInfo::KindId)));

// A repeated activation begins again at the first level with an empty board; nothing of the
// earlier run is kept.
void GarageCleanupEventModel::OnStartedActivation(IPlayerModelBase& player) {
    ResetLevel(Cast<PlayerModel>(player));
}

void GarageCleanupEventModel::Finalize(IPlayerModelBase& player) {
    ClearSpawnerItems(Cast<PlayerModel>(player));
}

void GarageCleanupEventModel::OpenLevel(PlayerModel& player, int32_t level) {
    // Level must be set before the board is built, because CurrentBoard reads it. It has to be a
    // valid index into Boards, as at() throws otherwise.
    Level = level;
    LevelStarted = false;
    SpawnerItemClaimed = false;
    // The new board also starts with no claimed patterns, so a pattern that appears in the sets of
    // two levels can pay in both.
    BoardModel = GarageCleanupEventBoardModel(player, CurrentBoard());
    ClearSpawnerItems(player);
}

void GarageCleanupEventModel::LevelCompleted(PlayerModel& player) {
    // Marking the item as claimed although it may never have been keeps a finished level from
    // still offering it.
    SpawnerItemClaimed = true;
    ClearSpawnerItems(player);
}

void GarageCleanupEventModel::ClaimSpawnerItem(PlayerModel& player) {
    SpawnerItemClaimed = true;
    // Clearing has to come before lending, or it would take back the item just lent.
    ClearSpawnerItems(player);
    AddSpawnerItemToPocket(player);
}

void GarageCleanupEventModel::AddSpawnerItemToPocket(PlayerModel& player) const {
    if (const Nullable<ItemType> spawner = GetSpawnerItemForLevel(Level)) LendEventItem(player, *spawner);
}

void GarageCleanupEventModel::ClearSpawnerItems(PlayerModel& player) const {
    // Goes through the spawners of all levels, not just the current one, so leftovers go even
    // after Level has changed.
    for (const ItemType spawner : Info()->SpawnerItems.OrEmpty()) TakeBackEventItems(player, spawner);
}

void GarageCleanupEventModel::FillSlot(PlayerModel& player, int32_t row, int32_t column) {
    // The slot is marked before the patterns are tested, since the tests read the board. A board
    // must exist, so the event must have been activated once.
    BoardModel->SlotAt(row, column).IsFilled = true;

    std::vector<GarageCleanupPatternInfo> claimed;
    // One slot can complete several patterns, for instance a row and a column that cross there.
    // Each of them is paid, lower tiers first.
    for (const auto* tier : GetPatternSet().Tiers()) TryClaimPatterns(*tier, player, claimed);
    // The null pattern id tells analytics that this reward is for the slot itself.
    Pay(GetSlotFillReward(), player, nullptr);
    if (IsFilled()) LevelCompleted(player);

    // The listener gets one call for each fill: the patterns call also carries the slot, so it
    // stands in for the plain one.
    if (claimed.empty()) {
        player.ClientListener->OnGarageCleanupSlotClaimed(ActivableId, row, column);
    } else {
        player.ClientListener->OnGarageCleanupPatternsClaimed(ActivableId, claimed, row, column);
    }
}

void GarageCleanupEventModel::TryClaimPatterns(const std::vector<GarageCleanupPatternInfo>& patterns,
                                               PlayerModel& player, std::vector<GarageCleanupPatternInfo>& claimed) {
    for (const GarageCleanupPatternInfo& pattern : patterns) {
        if (BoardModel->IsPatternClaimed(pattern.ConfigKey) || !BoardModel->IsPatternFilled(player, pattern)) continue;

        // The mark is what stops the next fill on this board from paying the pattern again.
        BoardModel->MarkPatternClaimed(pattern.ConfigKey);
        // A reward id that the config lacks gives null, and Pay then does nothing. The pattern
        // still counts as claimed and is reported.
        Pay(player.Config().GarageCleanupRewards.TryGetValue(pattern.RewardId), player, pattern.ConfigKey);
        claimed.push_back(pattern);
    }
}

void GarageCleanupEventModel::Pay(Ptr<const GarageCleanupRewardInfo> reward, PlayerModel& player,
                                  GarageCleanupPatternId patternId) const {
    if (!reward) return;
    GrantRewards(reward->Rewards.OrEmpty(), player,
                 AnalyticsContext::ForGarageCleanupPattern(ActivableId, Level, patternId));
}

ItemType GarageCleanupEventModel::GetRequiredItem(const PlayerModel& player, int32_t row, int32_t column) const {
    return player.Config().GarageCleanupBoardRows[CurrentBoard().Rows->at(row)].Items->at(column).Key();
}

const GarageCleanupPatternSetInfo& GarageCleanupEventModel::GetPatternSet() const {
    // Unlike spawners and slot rewards, pattern sets have no fallback to the last entry: a level
    // without its own set throws.
    return *Info()->PatternSets->at(Level);
}

std::vector<ItemType> GarageCleanupEventModel::ItemsOfOpenSlots(const PlayerModel& player) const {
    std::vector<ItemType> items;
    const auto& rowIds = CurrentBoard().Rows.OrEmpty();
    for (int32_t row = 0; row < std::ssize(rowIds); ++row) {
        const GarageCleanupBoardRowInfo* rowInfo = player.Config().GarageCleanupBoardRows.TryGetValue(rowIds[row]);
        // Skipping keeps the row index in step with the board, so later rows still match their
        // slots.
        if (!rowInfo) continue;

        const auto& asked = rowInfo->Items.OrEmpty();
        for (int32_t column = 0; column < std::ssize(asked); ++column) {
            if (!BoardModel->SlotAt(row, column).IsFilled) items.push_back(asked[column].Key());
        }
    }
    return items;
}

bool GarageCleanupEventModel::CanFillAnySlot(const PlayerModel& player) {
    const auto boards = player.GetMergeBoards();
    const auto isOnABoard = [&](ItemType item) {
        return std::ranges::any_of(boards, [item](const Ptr<MergeBoard>& board) {
            // Items in bubbles do not count, and entries for boards that the player lacks are null
            // and passed over.
            return board && board->HasAtLeastOneVisibleItem(item, /*areBubbleItemsAllowed=*/false);
        });
    };
    for (const GarageCleanupEventModel* state : player.GarageCleanupEvents->GetActiveStates(player)) {
        if (state->LevelStarted && std::ranges::any_of(state->ItemsOfOpenSlots(player), isOnABoard)) return true;
    }
    return false;
}

int32_t GarageCleanupEventModel::CountFillableSlots(const PlayerModel& player) {
    const auto boards = player.GetMergeBoards();
    int32_t count = 0;
    for (const GarageCleanupEventModel* state : player.GarageCleanupEvents->GetActiveStates(player)) {
        if (!state->LevelStarted) continue;
        for (const ItemType item : state->ItemsOfOpenSlots(player)) {
            // This counts slots, not items: two open slots that ask for the same item both count,
            // even if only one such item is on the boards.
            if (MasterFunctions::CountVisibleItemTypes(boards, item) > 0) ++count;
        }
    }
    return count;
}

Nullable<ItemType> GarageCleanupEventModel::GetSpawnerItemForLevel(int32_t level) const {
    const ItemType* spawner = EntryForLevel(Info()->SpawnerItems, level);
    if (!spawner) return nullptr;
    return *spawner;
}

Ptr<const GarageCleanupRewardInfo> GarageCleanupEventModel::GetSlotFillRewardForLevel(int32_t level) const {
    const auto* reward = EntryForLevel(Info()->SlotFillRewards, level);
    return reward ? reward->MaybeRef() : nullptr;
}

int32_t GarageCleanupEventModel::GetNextBoardGemCost() const {
    const std::vector<int32_t>& costs = Info()->BoardCosts.OrEmpty();
    // With costs 10 and 20, level 1 costs 20 and level 2 the largest int32_t.
    return Level < std::ssize(costs) ? costs.at(Level) : std::numeric_limits<int32_t>::max();
}

const std::vector<GarageCleanupPatternInfo>& GarageCleanupEventModel::GetHighlightedPatterns(
    const GarageCleanupPatternSetInfo& set) {
    // Starting from the first tier gives an empty list, not null, when no tier has patterns. If
    // only tiers 1 and 3 have some, tier 3 wins.
    const auto* highest = &set.Pattern1.OrEmpty();
    for (const auto* tier : set.Tiers()) {
        if (!tier->empty()) highest = tier;
    }
    return *highest;
}

Ptr<const GarageCleanupPatternInfo> GarageCleanupEventModel::GetHighlightedPattern(
    const GarageCleanupPatternSetInfo& set) {
    // The result points into the set, so it is valid only as long as the set's tier is unchanged.
    return set.Pattern4.OrEmpty().empty() ? nullptr : &set.Pattern4->back();
}

bool PlayerGarageCleanupEventsModel::IsFeatureUnlocked(const PlayerModel& player) {
    const GameFeatureSetting* feature = player.Config().GameFeatures.TryGetValue(GameFeatureId::GarageCleanupEvents);
    // A feature without a config entry counts as locked.
    return feature && feature->IsFeatureUnlocked(player);
}

void PlayerGarageCleanupEventsModel::OnGameTick(PlayerModel& player) {
    if (!IsFeatureUnlocked(player)) {
        EndActiveEvents(player);
        return;
    }

    const auto& events = player.Config().GarageCleanupEvents;
    // Finalizing goes first, so that an ended event is wound up before a new start is tried in the
    // same tick.
    TryFinalizeEach(events.Values(), player);
    for (const GarageCleanupEventInfo& info : events.Values()) {
        // Events without a schedule are not started from here.
        if (info.ActivableParams->Schedule) TryStartActivation(info, player);
    }
}

void PlayerGarageCleanupEventsModel::EndActiveEvents(PlayerModel& player) {
    for (const GarageCleanupEventInfo& info : player.Config().GarageCleanupEvents.Values()) {
        // The check comes first because the state is used below without a null test.
        if (!IsActive(info, player)) continue;
        ForceEndActivation(info, player);
        TryGetState(info)->ClearSpawnerItems(player);
    }
}

Owned<GarageCleanupEventModel> PlayerGarageCleanupEventsModel::CreateActivableState(const GarageCleanupEventInfo& info,
                                                                                    IPlayerModelBase&) const {
    // The new state has no board yet; OnStartedActivation opens level 0 and builds it.
    return MakeOwned<GarageCleanupEventModel>(info);
}

} // namespace GameLogic
