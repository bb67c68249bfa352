// Playing a garage clean-up level by level. These actions report to the analytics whether or not the player is online.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/events/event_ids.h"

namespace GameLogic {

struct StartGarageCleanupLevelAction final : PlayerAction {
    GarageCleanupEventId EventId;

    StartGarageCleanupLevelAction() = default;
    explicit StartGarageCleanupLevelAction(GarageCleanupEventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(StartGarageCleanupLevelAction);

/// `SlotIndex` is the column. `Level` guards against a view that still shows an earlier board; it need not be started.
struct FillGarageCleanupBoardSlotAction final : PlayerAction {
    GarageCleanupEventId EventId;
    int32_t Level = 0;
    int32_t RowIndex = 0;
    int32_t SlotIndex = 0;

    FillGarageCleanupBoardSlotAction() = default;
    FillGarageCleanupBoardSlotAction(GarageCleanupEventId eventId, int32_t level, int32_t rowIndex, int32_t slotIndex)
        : EventId(eventId), Level(level), RowIndex(rowIndex), SlotIndex(slotIndex) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(FillGarageCleanupBoardSlotAction);

struct BuyNextGarageCleanupLevelAction final : PlayerAction {
    GarageCleanupEventId EventId;

    BuyNextGarageCleanupLevelAction() = default;
    explicit BuyNextGarageCleanupLevelAction(GarageCleanupEventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(BuyNextGarageCleanupLevelAction);

struct ClaimGarageCleanupSpawnerItemAction final : PlayerAction {
    GarageCleanupEventId EventId;

    ClaimGarageCleanupSpawnerItemAction() = default;
    explicit ClaimGarageCleanupSpawnerItemAction(GarageCleanupEventId eventId) : EventId(eventId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(ClaimGarageCleanupSpawnerItemAction);

/// Only reports, also while the event is locked or over.
struct GarageCleanupEventVisited final : PlayerAction {
    GarageCleanupEventId EventId;
    Nullable<std::string> Source;

    GarageCleanupEventVisited() = default;
    GarageCleanupEventVisited(GarageCleanupEventId eventId, Nullable<std::string> source)
        : EventId(eventId), Source(std::move(source)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(GarageCleanupEventVisited);

} // namespace GameLogic
