// Shapes on a garage clean-up board, such as a row or a cross, that pay a reward when all their slots are filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logic/events/garage_cleanup/garage_cleanup_ids.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/game_config_data.h"

namespace GameLogic {

class IConfigurationResolver;

struct GarageCleanupPatternInfo {
    GarageCleanupPatternId ConfigKey;
    /// Entry i lies on row i of the board.
    Nullable<std::vector<GarageCleanupPatternRowId>> Rows;
    Nullable<std::string> NameLocKey;
    GarageCleanupRewardId RewardId;
};
VANT_DECLARE(GarageCleanupPatternInfo);

struct GarageCleanupPatternRowInfo : IGameConfigData<GarageCleanupPatternRowId> {
    GarageCleanupPatternRowId ConfigKey;
    /// True where the pattern covers the slot, from the left.
    Nullable<std::vector<bool>> Pattern;
};
VANT_DECLARE(GarageCleanupPatternRowInfo);

/// The patterns of one level, in four tiers.
struct GarageCleanupPatternSetInfo : IGameConfigData<GarageCleanupPatternSetId> {
    using Tier = std::vector<GarageCleanupPatternInfo>;

    GarageCleanupPatternSetId ConfigKey;
    Nullable<Tier> Pattern1;
    Nullable<Tier> Pattern2;
    Nullable<Tier> Pattern3;
    Nullable<Tier> Pattern4;

    /// From the lowest.
    std::array<const Tier*, 4> Tiers() const {
        return {&Pattern1.OrEmpty(), &Pattern2.OrEmpty(), &Pattern3.OrEmpty(), &Pattern4.OrEmpty()};
    }
};
VANT_DECLARE(GarageCleanupPatternSetInfo);

struct GarageCleanupPatternRowSource {
    GarageCleanupPatternId ConfigKey;
    int32_t Row = 0;
    Nullable<std::vector<bool>> Column;

    GarageCleanupPatternRowInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GarageCleanupPatternRowSource);

/// The patterns of a tier share its reward and its name.
struct GarageCleanupPatternSetSource {
    using PatternIds = Nullable<std::vector<GarageCleanupPatternId>>;

    GarageCleanupPatternSetId ConfigKey;
    PatternIds Pattern1;
    GarageCleanupRewardId Pattern1Reward;
    Nullable<std::string> Pattern1LocKey;
    PatternIds Pattern2;
    GarageCleanupRewardId Pattern2Reward;
    Nullable<std::string> Pattern2LocKey;
    PatternIds Pattern3;
    GarageCleanupRewardId Pattern3Reward;
    Nullable<std::string> Pattern3LocKey;
    PatternIds Pattern4;
    GarageCleanupRewardId Pattern4Reward;
    Nullable<std::string> Pattern4LocKey;

    GarageCleanupPatternSetInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GarageCleanupPatternSetSource);

} // namespace GameLogic
