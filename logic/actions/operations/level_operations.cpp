/*
 * Decides whether the player's experience pays for the next level, and moves the player up by
 * exactly one. DoPlayerLevelUp runs CanPlayerLevelUp first and leans on it twice: for the
 * experience, and for the existence of the level data it then dereferences without a test of its
 * own.
 */
#include "logic/actions/operations/level_operations.h"

#include "logic/board/items/item_definition.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/player_level_data.h"
#include "logic/player/progress/progress_state.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/wallet.h"

namespace GameLogic::MasterFunctions {

bool CanPlayerLevelUp(const PlayerModel& player) {
    const PlayerLevelData* level = player.ProgressState->CurrentLevelData(player);
    if (!level) {
        player.Log.Warning("[playerModel.PlayerLevel={0}] exceeds the defined levels, returning false.",
                           player.PlayerLevel());
        return false;
    }
    return player.Wallet->GetAmountOfExperience() >= level->NextLevelExperience &&
           level->Level < ProgressState::MaxLevel(player);
}

void DoPlayerLevelUp(PlayerModel& player) {
    if (!CanPlayerLevelUp(player)) return;

    // Fetched before the level changes, because price and rewards belong to the level being left.
    // With 130 experience and a NextLevelExperience of 100, level 4 becomes 5 and 30 experience
    // remains.
    const PlayerLevelData& level = *player.ProgressState->CurrentLevelData(player);
    Wallet& wallet = *player.Wallet;
    player.ProgressState->SetCurrentPlayerLevel(level.Level + 1);
    wallet.SetAmountOfExperience(wallet.GetAmountOfExperience() - level.NextLevelExperience);
    for (const auto& reward : RewardsOfType<RewardItem>(level.Rewards.OrEmpty())) {
        wallet.AddItemToPocket(reward->Item().ConfigKey, reward->MergeBoardId);
    }
}

} // namespace GameLogic::MasterFunctions
