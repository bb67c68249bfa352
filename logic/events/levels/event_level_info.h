// One level of an event's track of points.
#pragma once

#include <cstdint>
#include <string>

#include "logic/config/validatable.h"
#include "logic/events/event_sheet_rows.h"

namespace GameLogic {

VANT_STRING_ID(EventLevelId);

struct EventLevelInfo final : IGameConfigData<EventLevelId>, IValidatable {
    GameLogic::EventLevelId EventLevelId;
    /// Counted from the start of the pass through the level set, not from the previous level.
    int32_t RequiredPoints = 0;
    Nullable<RewardList> Rewards;

    EventLevelInfo() = default;
    EventLevelInfo(GameLogic::EventLevelId eventLevelId, int32_t requiredPoints, RewardList rewards);

    GameLogic::EventLevelId ConfigKey() const { return EventLevelId; }
    void Validate(const SharedGameConfig& config) const override;
    std::string ToString() const;
};
VANT_DECLARE(EventLevelInfo);

struct EventLevelInfoSource : EventRewardColumns {
    GameLogic::EventLevelId EventLevelId;
    int32_t RequiredPoints = 0;

    EventLevelInfo ToConfigData(IConfigurationResolver& resolver) const;
};
VANT_DECLARE(EventLevelInfoSource);

} // namespace GameLogic
