// Brings a player stored by an older version of the game up to date. Each step raises the schema version by one, and
// reads nothing but the model and its config.
#pragma once

#include "logic/vocabulary.h"

namespace GameLogic::PlayerMigrations {

inline constexpr int32_t OldestSchemaVersion = 1;
/// To be stored beside a player that this version of the game has created or migrated.
inline constexpr int32_t CurrentSchemaVersion = 5;

/// Runs the steps that a player of this version lacks; throws for a version that this game cannot read. Restore the
/// player first, which completes the old inventory lists.
void Migrate(PlayerModel& player, int32_t storedSchemaVersion);

// The steps, oldest first. Each answers whether it succeeded.
bool VantorRelease17InboxMigration(PlayerModel& player);
bool InventoryStructureMigration(PlayerModel& player);
bool FirstBootMigration(PlayerModel& player);
/// Discovers every item that lies below a discovered one in its chain.
bool RediscoverMergeChains(PlayerModel& player);

} // namespace GameLogic::PlayerMigrations
