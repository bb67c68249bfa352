// The board of one level of a garage clean-up: a grid of slots, each of which asks for one item.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/events/garage_cleanup/garage_cleanup_ids.h"
#include "logic/vocabulary.h"
#include "sdk/core/references/vant_ref.h"

namespace GameLogic {

class IConfigurationResolver;

struct GarageCleanupBoardInfo {
    GarageCleanupBoardId ConfigKey;
    Nullable<std::vector<GarageCleanupBoardRowId>> Rows;
};
VANT_DECLARE(GarageCleanupBoardInfo);

struct GarageCleanupBoardRowInfo : IGameConfigData<GarageCleanupBoardRowId> {
    GarageCleanupBoardRowId ConfigKey;
    /// What the slots ask for, from the left.
    Nullable<std::vector<VantRef<ItemDefinition>>> Items;
};
VANT_DECLARE(GarageCleanupBoardRowInfo);

struct GarageCleanupBoardRowSource {
    GarageCleanupBoardId ConfigKey;
    int32_t Row = 0;
    Nullable<std::vector<VantRef<ItemDefinition>>> Column;

    GarageCleanupBoardRowInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GarageCleanupBoardRowSource);

} // namespace GameLogic
