// What a filled slot or pattern of a garage clean-up pays.
#pragma once

#include "logic/events/event_sheet_rows.h"
#include "logic/events/garage_cleanup/garage_cleanup_ids.h"

namespace GameLogic {

struct GarageCleanupRewardInfo : IGameConfigData<GarageCleanupRewardId> {
    GarageCleanupRewardId ConfigKey;
    Nullable<RewardList> Rewards;
    /// The item whose picture stands for the rewards.
    VantRef<ItemDefinition> VisualItem;
};
VANT_DECLARE(GarageCleanupRewardInfo);

struct GarageCleanupRewardSource : EventRewardColumns {
    GarageCleanupRewardId ConfigKey;
    VantRef<ItemDefinition> VisualItem;

    GarageCleanupRewardInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(GarageCleanupRewardSource);

} // namespace GameLogic
