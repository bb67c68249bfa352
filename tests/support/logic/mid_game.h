// A player some weeks into the game, for measuring what the size of the state costs.
#pragma once

#include "tests/support/logic/logic_fixture.h"

namespace GameLogic::MidGame {

inline constexpr int32_t NumDiscoveredItems = 500;
inline constexpr int32_t NumCompletedHotspots = 300;
inline const EventId RunningEvent = EventId::FromString("Harvest");
inline const MergeBoardId RunningEventBoard = MergeBoardId::FromString("HarvestBoard");

/// Fills the config, which must be as it started, and makes the player. The garage is active and full, every seventh
/// item a producer, and a board event runs on a full board of its own.
PlayerModel& SetUp(TestGame& game);

} // namespace GameLogic::MidGame
