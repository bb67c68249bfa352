/*
 * Fills two events with a picture of one player at the moment of construction. The player snapshot
 * sets its simple fields in the initializer list and then runs three gathering steps, for
 * purchases, boards and session, while the board state event does its work in the constructor
 * itself. Both walk the same filtered list of boards, so a board that has ended is absent from
 * either event. The player is read through a const reference, and the results live in the event's
 * own fields, which the macro tables list under member numbers.
 */
#include "logic/analytics/snapshot_analytics.h"

#include "logic/analytics/board_analytics.h"
#include "logic/board/item_type.h"
#include "logic/board/items/merge_item.h"
#include "logic/board/merge_board.h"
#include "logic/events/board_events/board_event_model.h"
#include "logic/player/game_settings.h"
#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/inventory/board_inventory.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/statistics.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/core/text/format.h"
#include "sdk/features/purchases/in_app_purchase_event.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

namespace {

// Filters a copy of the player's list, so the erasing does not touch the model. The entries still
// point at the player's own boards.
std::vector<Ptr<MergeBoard>> OpenBoardsOf(const PlayerModel& player) {
    std::vector<Ptr<MergeBoard>> boards = player.GetMergeBoards();
    // Callers use the identifier as a dictionary key, so several boards with None would overwrite
    // each other under one key.
    std::erase_if(boards, [](Ptr<MergeBoard> board) {
        return board->HasEnded() || board->GetBoardIdentifier() == MergeBoardId::None;
    });
    return boards;
}

// A type gets an entry only once a matching item turns up, so a missing key means zero. With two
// visible items and one partially visible item of the same type, the Visible pass gives 2 for it
// and the PartiallyVisible pass gives 1.
AnalyticEventBoardState::ItemCounts CountItems(const MergeBoard& board, ItemVisibility visibility) {
    AnalyticEventBoardState::ItemCounts counts;
    for (const Shared<MergeItem>& item : board.GetAllMergeItems()) {
        if (item->GetVisibility() == visibility) ++counts.GetOrAdd(item->ItemType());
    }
    return counts;
}

} // namespace

// Member numbers have gaps (2 to 5, 7 and 9 do not occur), so take a member's number from this
// table and not from its position.
VANT_CLASS(AnalyticsEventPlayerSnapshot, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(122),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Player snapshot", .IncludeInEventLog = false}),
    Member(1, GatheredFrom),
    Member(6, CurrentStoryEventBoardId),
    Member(8, HardDiamondsSaldo),
    Member(10, HardCoinsSaldo),
    Member(11, SessionCount),
    Member(12, TotalIAPBought),
    Member(13, FirstPurchase),
    Member(14, FirstSession),
    Member(15, EngagementTimeInMin),
    Member(16, MergeGoalsCompleted),
    Member(17, MergeGoalsOpen),
    Member(18, ActiveAndInteractedWithGameEvents),
    Member(19, MusicIsMuted),
    Member(20, SfxIsMuted),
    Member(21, GarageInventorySlots),
    Member(22, GarageFreeInventorySlots),
    Member(23, EmptyBoardSlots),
    Member(24, HiddenBoardItems),
    Member(25, TotalIAPRevenue),
    Member(26, MergeCounts),
    Member(27, Location),
    Member(28, Device),
    Member(29, Platform));

// GatheredFrom has to be set before the body runs, because GatherSession reads it. The settings
// say whether sound is on and the event says whether it is muted, hence the two negations.
AnalyticsEventPlayerSnapshot::AnalyticsEventPlayerSnapshot(const PlayerModel& player,
                                                           AnalyticsEventPlayerSnapshotType gatheredFrom)
    : ServersideEvent(player),
      GatheredFrom(gatheredFrom),
      CurrentStoryEventBoardId(player.ProgressState->GetCurrentStoryEventBoardId()),
      HardDiamondsSaldo(player.Wallet->GetAmountOfHardDiamonds()),
      HardCoinsSaldo(player.Wallet->GetAmountOfHardCoins()),
      MergeGoalsCompleted(player.ProgressState->CountCompletedHotspots()),
      MergeGoalsOpen(CountOpenMergeGoals(player)),
      MusicIsMuted(!player.GameSettings->GetMusicOn()),
      SfxIsMuted(!player.GameSettings->GetSoundEffectsOn()) {
    GatherPurchases(player);
    GatherBoards(player);
    GatherSession(player);
}

void AnalyticsEventPlayerSnapshot::GatherPurchases(const PlayerModel& player) {
    F64 revenue;
    for (const auto& purchase : player.InAppPurchaseHistory) {
        // The count is tested before it is raised, so the first purchase sets the date whatever
        // the default time is, and later ones replace it only if they are earlier. The history
        // therefore needs no sorting: times 30, 10, 20 leave 10 and a count of 3.
        if (TotalIAPBought++ == 0 || purchase->PurchaseTime < FirstPurchase) FirstPurchase = purchase->PurchaseTime;
        revenue += purchase->ReferencePrice;
    }
    // Converting once at the end keeps float rounding from building up with each purchase.
    TotalIAPRevenue = revenue.Float();
}

void AnalyticsEventPlayerSnapshot::GatherBoards(const PlayerModel& player) {
    ActiveAndInteractedWithGameEvents = DescribePlayedBoardEvents(player);

    GarageInventorySlots = player.GarageBoardInventory->Size;
    // Uses the size stored on the line before, so the two lines must keep their order. A size of
    // 10 with 7 items gives 3.
    GarageFreeInventorySlots = GarageInventorySlots - player.GarageBoardInventory->ItemCount();
    for (const Ptr<MergeBoard> board : OpenBoardsOf(player)) {
        const MergeBoardId id = board->GetBoardIdentifier();
        // Locked items are left out of the hidden count even when they are not visible.
        const auto hidden = std::ranges::count_if(board->GetAllMergeItems(), [](const auto& item) {
            return !item->IsItemVisible() && !item->IsItemLocked();
        });
        // This dictionary is keyed by the identifier's text, the next one by the identifier
        // itself.
        EmptyBoardSlots.AddOrReplace(id.ToString(), static_cast<int32_t>(board->GetAllEmptySlots().size()));
        HiddenBoardItems.AddOrReplace(id, static_cast<int32_t>(hidden));
    }
    // Taken over whole from the statistics, so these counts do not pass through the open-board
    // filter.
    MergeCounts = player.Statistics->GetMergeCounts();
}

void AnalyticsEventPlayerSnapshot::GatherSession(const PlayerModel& player) {
    FirstSession = player.Statistics->GetFirstGameStartTime();
    SessionCount = player.Stats.TotalLogins;
    // A session that is just starting keeps an engagement time of 0. Otherwise it is the time
    // since the last login in fractional minutes, so 90 seconds gives 1.5.
    if (GatheredFrom != AnalyticsEventPlayerSnapshotType::SessionStart) {
        EngagementTimeInMin = (player.CurrentTime() - player.Stats.LastLoginAt).ToSecondsDouble() / 60;
    }
    // Calling back() on an empty history is undefined, so this must come first. Location and
    // Device then stay null and Platform keeps its default.
    if (player.LoginHistory.empty()) return;

    const PlayerLoginEvent& login = player.LoginHistory.back();
    if (login.Location) Location = login.Location->Country.IsoCode;
    Device = login.DeviceModel;
    Platform = login.ClientPlatform;
}

VANT_CLASS(AnalyticEventBoardState, "Analytics",
    Base(AnalyticsServersideEventBase), TypeCode(138),
    Attribute(AnalyticsEventAttribute{.DisplayName = "Board state snapshot", .IncludeInEventLog = false}),
    Member(1, BoardItems),
    Member(2, PartiallyVisibleBoardItems),
    Member(3, InventoryItems),
    Member(4, MergeGoals),
    Member(5, EventGoals));

AnalyticEventBoardState::AnalyticEventBoardState(const PlayerModel& player)
    : ServersideEvent(player), MergeGoals(player.ProgressState->GetVisibleHotspots().ToVector()) {
    for (const Ptr<MergeBoard> board : OpenBoardsOf(player)) {
        const MergeBoardId id = board->GetBoardIdentifier();
        BoardItems.AddOrReplace(id, CountItems(*board, ItemVisibility::Visible));
        PartiallyVisibleBoardItems.AddOrReplace(id, CountItems(*board, ItemVisibility::PartiallyVisible));
        // The entry is added before the inventory is looked up, so each open board has a key here,
        // and a null value means that the board has no inventory.
        Nullable<ItemCounts>& stored = InventoryItems.GetOrAdd(id);
        if (const auto inventory = player.GetInventory(id)) stored = inventory->GetItemTypesAndAmountsOfItems();
    }
    for (const BoardEventModel* state : player.BoardEvents->GetActiveStates(player)) {
        // Active events are listed even if the player has completed none of their tasks, unlike in
        // DescribePlayedBoardEvents.
        EventGoals.AddOrReplace(state->ActivableId, state->AvailableTaskIds);
    }
}

std::string DescribePlayedBoardEvents(const PlayerModel& player) {
    std::vector<EventId> playedEvents;
    for (const BoardEventModel* state : player.BoardEvents->GetActiveStates(player)) {
        if (state->CompletedTaskCount > 0) playedEvents.push_back(state->ActivableId);
    }
    return Join(";", playedEvents);
}

} // namespace GameLogic
