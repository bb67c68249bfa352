// What the HUD asks about timed events: which have a button now, and what the button shows. Nothing here changes the
// player.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/core/collections/generator.h"
#include "sdk/core/time/vant_time.h"

namespace GameLogic {

struct BoardEventInfo;
struct GarageCleanupEventInfo;
struct ShopEventInfo;

namespace GameEventExtensions {

// The feature that governs board events and shop events.
bool GameEventsInPreview(const PlayerModel& player);
bool GameEventsUnlocked(const PlayerModel& player);
bool GameEventsVisible(const PlayerModel& player);

// In config order, each judged when it is reached. An event that is shown for its phase and also waits to be resolved
// comes twice.
Generator<Ptr<const BoardEventInfo>> GetVisibleBoardEvents(const PlayerModel& player);
Generator<Ptr<const ShopEventInfo>> GetVisibleShopEvents(const PlayerModel& player);
Generator<Ptr<const GarageCleanupEventInfo>> GetVisibleGarageCleanupEvents(const PlayerModel& player);

/// The moment that the event's button counts down to: the start in preview, else the end of the current phase.
Nullable<VantTime> GetActivationStartOrEnd(const BoardEventInfo& info, const PlayerModel& player);
Nullable<VantTime> GetActivationStartOrEnd(const ShopEventInfo& info, const PlayerModel& player);
Nullable<VantTime> GetActivationStartOrEnd(const GarageCleanupEventInfo& info, const PlayerModel& player);

bool IsEndingSoon(const BoardEventInfo& info, const PlayerModel& player);
bool IsEndingSoon(const ShopEventInfo& info, const PlayerModel& player);
bool IsEndingSoon(const GarageCleanupEventInfo& info, const PlayerModel& player);

bool IsInPreview(const BoardEventInfo& info, const PlayerModel& player);
bool IsInPreview(const ShopEventInfo& info, const PlayerModel& player);
bool IsInPreview(const GarageCleanupEventInfo& info, const PlayerModel& player);

/// Whether the shop event that runs beside this one is active.
bool HasActiveShop(const BoardEventInfo& info, const PlayerModel& player);

} // namespace GameEventExtensions
} // namespace GameLogic
