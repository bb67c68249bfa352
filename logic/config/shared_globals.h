// The game-wide settings of the shared config.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/config/entries/game_config_key_value.h"

namespace GameLogic {

struct SharedGlobals : GameConfigKeyValue {
    Nullable<std::vector<ItemType>> ItemsRequiringSellConfirmation;
    Nullable<std::vector<ItemType>> ItemsThatCannotBeSold;
    VantDuration ShopRefreshDuration;
    /// The energy that one tap on a producer takes.
    int32_t DefaultActivationCost = 0;
    VantDuration EnergyUnitRestoreDuration;
    Nullable<std::vector<std::string>> ItemTagsRequiringBoosterAnalytics;
    Nullable<std::vector<Shared<const IDirectorAction>>> StartupActions;
};
VANT_DECLARE(SharedGlobals);

struct InventorySettings : GameConfigKeyValue {
    int32_t StartingSize = 0;
    /// In coins, for each slot beyond the starting ones.
    Nullable<std::vector<int32_t>> SlotPrices;
};
VANT_DECLARE(InventorySettings);

} // namespace GameLogic
