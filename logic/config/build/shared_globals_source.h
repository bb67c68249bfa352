// The sheet of the game-wide settings. It differs from `SharedGlobals` in spelling the start-up actions as texts.
#pragma once

#include <string>
#include <vector>

#include "logic/vocabulary.h"
#include "sdk/config/sheets/spreadsheet_structure_parser.h"
#include "sdk/core/time/vant_duration.h"

namespace GameLogic {

struct SharedGlobalsSource {
    using Members = std::vector<VariantConfigStructureMember>;

    Nullable<std::vector<ItemType>> ItemsRequiringSellConfirmation;
    Nullable<std::vector<ItemType>> ItemsThatCannotBeSold;
    VantDuration ShopRefreshDuration;
    int32_t DefaultActivationCost = 0;
    VantDuration EnergyUnitRestoreDuration;
    Nullable<std::vector<std::string>> ItemTagsRequiringBoosterAnalytics;
    std::vector<std::string> StartupActions;

    /// Turns members of this structure into members of `SharedGlobals`.
    static Members Transform(const Members& members);
};
VANT_DECLARE(SharedGlobalsSource);

} // namespace GameLogic
