/*
 * Plays a garage clean-up event: a level is started, its spawner item claimed, its slots filled
 * with items from the player's boards, and the next level bought with diamonds once the board is
 * full. The four playing actions first ask whether the event is open, then test the state's level
 * and flags, and change something only on commit. The event model holds that shared state, so one
 * action's change decides what the next may do. A visit only reads it for a report.
 */
#include "logic/actions/events/garage_cleanup_actions.h"

#include "logic/actions/action_codes.h"
#include "logic/actions/operations/counting_operations.h"
#include "logic/analytics/player_log_events.h"
#include "logic/analytics/timed_event_analytics.h"
#include "logic/events/garage_cleanup/garage_cleanup_event_model.h"
#include "logic/player/player_model.h"
#include "logic/player/wallet/wallet.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

/// An event that is active has both a config row and a state.
VantActionResult CheckIsOpen(const PlayerModel& player, GarageCleanupEventId eventId) {
    // The order decides the answer when both tests fail: a locked feature gives
    // GameFeatureDisabled even if the event is not active either. Callers return the code
    // unchanged.
    if (!PlayerGarageCleanupEventsModel::IsFeatureUnlocked(player)) return ActionResult::GameFeatureDisabled;
    if (!player.GarageCleanupEvents->IsActive(eventId, player)) return ActionResult::EventIsNotActive;
    return ActionResult::Success;
}

} // namespace

VANT_CLASS(StartGarageCleanupLevelAction, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::StartGarageCleanupLevelAction),
    Member(1, EventId));

VantActionResult StartGarageCleanupLevelAction::Execute(PlayerModel& player, bool commit) const {
    if (const VantActionResult open = CheckIsOpen(player, EventId); !open.IsSuccess()) return open;
    // Dereferenced without a null test, which only a successful CheckIsOpen allows. The two lines
    // have to stay in this order, here and in the other playing actions.
    GarageCleanupEventModel& event = *player.GarageCleanupEvents->TryGetState(EventId);
    // Refusing a level that has already started keeps StartLevel and its report from running again
    // for it.
    if (event.LevelStarted) return ActionResult::GarageCleanupLevelAlreadyStarted;
    if (!commit) return ActionResult::Success;

    event.StartLevel();
    player.CollectPlayerEvent(PlayerEventGarageCleanupStarted(EventId));
    return ActionResult::Success;
}

VANT_CLASS(FillGarageCleanupBoardSlotAction, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::FillGarageCleanupBoardSlotAction),
    Member(1, EventId),
    Member(2, Level),
    Member(3, RowIndex),
    Member(4, SlotIndex));

VantActionResult FillGarageCleanupBoardSlotAction::Execute(PlayerModel& player, bool commit) const {
    if (const VantActionResult open = CheckIsOpen(player, EventId); !open.IsSuccess()) return open;
    GarageCleanupEventModel& event = *player.GarageCleanupEvents->TryGetState(EventId);
    // Equality with the event's level alone would not do, because that level could itself lie
    // outside the config. With 5 levels, 0 to 4 are valid, and 5 is refused even if the event
    // stands at 5.
    if (Level < 0 || Level >= event.Info()->LevelCount() || Level != event.Level)
        return ActionResult::GarageCleanupInvalidLevel;
    constexpr BoardSizeInfo Size = GarageCleanupEventInfo::BoardSize;
    // Rows are bounded by the height and slots by the width, both counted from 0: on a board 3
    // high and 4 wide the last slot is row 2, slot 3. SlotAt below is reached only with
    // coordinates inside the board.
    if (RowIndex < 0 || RowIndex >= Size.Height || SlotIndex < 0 || SlotIndex >= Size.Width) {
        return ActionResult::GarageCleanupInvalidSlotCoordinate;
    }
    if (event.BoardModel->SlotAt(RowIndex, SlotIndex).IsFilled) return ActionResult::GarageCleanupSlotAlreadyFilled;

    const ItemType item = event.GetRequiredItem(player, RowIndex, SlotIndex);
    const auto boards = player.GetMergeBoards();
    // Only visible items count, and one is enough because a slot takes a single item.
    if (MasterFunctions::CountVisibleItemTypes(boards, item) < 1)
        return ActionResult::GarageCleanupItemRequirementNotMet;
    if (!commit) return ActionResult::Success;

    // The two lists belong together: one kind of item and how many of it to take. Unlike the tasks
    // of board events, this passes no order for choosing among equal items.
    MasterFunctions::RemoveItemsFromBoards(boards, {item}, {1}, player.CurrentTime());
    event.FillSlot(player, RowIndex, SlotIndex);
    // `item` was read before the slot was filled, and `Level` is the action's own field, already
    // found equal to the event's. The report thus describes the slot as it was asked for, whatever
    // FillSlot changes in the event.
    player.CollectPlayerEvent(
        AnalyticsEventGarageCleanupSlotFilled(player, EventId, EnumToString(item), Level, RowIndex, SlotIndex));
    return ActionResult::Success;
}

VANT_CLASS(BuyNextGarageCleanupLevelAction, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::BuyNextGarageCleanupLevelAction),
    Member(1, EventId));

VantActionResult BuyNextGarageCleanupLevelAction::Execute(PlayerModel& player, bool commit) const {
    if (const VantActionResult open = CheckIsOpen(player, EventId); !open.IsSuccess()) return open;
    GarageCleanupEventModel& event = *player.GarageCleanupEvents->TryGetState(EventId);
    // The last level has no next one to buy. With 5 levels, level 3 passes because 4 is below 5,
    // while level 4 is refused because 5 is not.
    if (event.Level < 0 || event.Level + 1 >= event.Info()->LevelCount())
        return ActionResult::GarageCleanupInvalidLevel;
    if (!event.IsFilled()) return ActionResult::GarageCleanupBoardNotFilled;
    // Read once, so that the amount tested is also the amount paid.
    const int32_t price = event.GetNextBoardGemCost();
    if (!player.Wallet->HasEnoughDiamonds(price)) return ActionResult::NotEnoughCurrency;
    if (!commit) return ActionResult::Success;

    // The result is not read, so the test for enough diamonds has to stay ahead of this call. The
    // level bought is `event.Level + 1` here because the event has not moved yet; the report after
    // SetNextLevel reads `event.Level` instead. Going from level 1 to 2, both name 2.
    player.Wallet->TryToUseDiamonds(price, CurrencySink::GarageCleanupEventLevel, ItemType::None,
                                    AnalyticsContext::ForGarageCleanupLevel(EventId, event.Level + 1));
    event.SetNextLevel(player);
    player.CollectPlayerEvent(AnalyticsEventGarageCleanupBuyNextLevel(player, EventId, event.Level));
    return ActionResult::Success;
}

VANT_CLASS(ClaimGarageCleanupSpawnerItemAction, "GameLogic.Player.Actions.Multi",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Multi::ClaimGarageCleanupSpawnerItemAction),
    Member(1, EventId));

VantActionResult ClaimGarageCleanupSpawnerItemAction::Execute(PlayerModel& player, bool commit) const {
    if (const VantActionResult open = CheckIsOpen(player, EventId); !open.IsSuccess()) return open;
    GarageCleanupEventModel& event = *player.GarageCleanupEvents->TryGetState(EventId);
    // The item belongs to a started level and can be claimed while the flag below is unset. Both
    // tests run before `commit`, so a refused claim neither changes the event nor reports.
    if (!event.LevelStarted) return ActionResult::GarageCleanupLevelNotStarted;
    if (event.SpawnerItemClaimed) return ActionResult::GarageCleanupSpawnerItemAlreadyClaimed;
    if (!commit) return ActionResult::Success;

    event.ClaimSpawnerItem(player);
    player.CollectPlayerEvent(AnalyticsEventGarageCleanupSpawnerItemClaimed(player, EventId, event.Level));
    return ActionResult::Success;
}

VANT_CLASS(GarageCleanupEventVisited, "GameLogic.Player.Actions.Basic",
    Base(PlayerAction), TypeCode(QuilloryActionCodes::Basic::GarageCleanupEventVisited),
    Member(1, EventId),
    Member(2, Source));

// Skips CheckIsOpen on purpose of its task: it needs a state only because the report names the
// event's level. The pointer is const since nothing in the event changes, and `Source` may be
// null.
VantActionResult GarageCleanupEventVisited::Execute(PlayerModel& player, bool commit) const {
    const GarageCleanupEventModel* event = player.GarageCleanupEvents->TryGetState(EventId);
    if (!event) return ActionResult::EventNotFound;
    if (commit)
        player.CollectPlayerEvent(AnalyticsEventGarageCleanupEventVisited(player, EventId, event->Level, Source));
    return ActionResult::Success;
}

} // namespace GameLogic
