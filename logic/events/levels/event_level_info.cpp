/*
 * Builds and checks the single levels of a points track. A sheet row resolves its rewards and then
 * goes through the validating constructor, so an entry made from a row has an id and needs at
 * least 1 point.
 */
#include "logic/events/levels/event_level_info.h"

#include "logic/player/wallet/currencies.h"
#include "sdk/config/sheets/parse_options.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace GameLogic {

VANT_CLASS(EventLevelInfo, "Code.GameLogic.GameEvents",
    Member(1, EventLevelId),
    Member(2, RequiredPoints),
    Member(3, Rewards));

VANT_RECORD(EventLevelInfoSource, "Code.GameLogic.GameEvents",
    Field(EventLevelId, Attribute(RequiredColumn())),
    Field(RequiredPoints, Attribute(RequiredColumn())),
    Field(RewardType),
    Field(RewardId),
    Field(RewardAux0),
    Field(RewardAmount));

EventLevelInfo::EventLevelInfo(GameLogic::EventLevelId eventLevelId, int32_t requiredPoints, RewardList rewards)
    : RequiredPoints(requiredPoints), Rewards(std::move(rewards)) {
    // With 0 refused, the step to the first level is above zero; EventLevels compares only the
    // later levels with each other.
    if (requiredPoints < 1)
        throw ArgumentOutOfRangeException("requiredPoints need to be more than zero", "requiredPoints");
    EventLevelId = Required(eventLevelId, "eventLevelId");
}

void EventLevelInfo::Validate(const SharedGameConfig& config) const {
    for (const auto& reward : Rewards.OrEmpty()) reward->Validate(config);
}

std::string EventLevelInfo::ToString() const {
    return Format("{0}|{1}|{2}", EventLevelId, RequiredPoints, Join("|", Rewards.OrEmpty()));
}

EventLevelInfo EventLevelInfoSource::ToConfigData(IConfigurationResolver& resolver) const {
    // RequiredPoints stays 0 in a row that never set it, and the constructor then throws.
    return {EventLevelId, RequiredPoints, ResolveRewards(resolver, CurrencySource::GameEventLevelUp)};
}

} // namespace GameLogic
