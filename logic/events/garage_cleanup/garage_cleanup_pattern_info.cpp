/*
 * Converts the pattern sheets into config: one sheet gives the covered slots of each pattern row,
 * the other groups pattern ids into four tiers with a reward and a name each. A pattern holds only
 * the keys of its rows, and the board model looks up the covered slots through them when it tests
 * the pattern.
 */
#include "logic/events/garage_cleanup/garage_cleanup_pattern_info.h"

#include "logic/events/garage_cleanup/garage_cleanup_event_info.h"
#include "sdk/serialization/table.h"

namespace GameLogic {
namespace {

GarageCleanupPatternSetInfo::Tier MakeTier(const GarageCleanupPatternSetSource::PatternIds& ids,
                                           GarageCleanupRewardId rewardId, const Nullable<std::string>& nameLocKey) {
    GarageCleanupPatternSetInfo::Tier tier;
    // The ids must not be null here, which is why the callers pass them through Required first. An
    // empty list makes an empty tier.
    for (const GarageCleanupPatternId id : *ids) {
        // Each pattern gets its own copy of the tier's name and reward id, so later code can pay
        // it without knowing its tier. The row keys run from 0 to 4, in board order.
        tier.push_back({id, GarageCleanupRowIds<GarageCleanupPatternRowId>(id), nameLocKey, rewardId});
    }
    return tier;
}

} // namespace

VANT_STRUCT(GarageCleanupPatternRowId, "Code.GameLogic.GameEvents",
    Member(1, PatternId),
    Member(2, Row));

VANT_CLASS(GarageCleanupPatternInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Rows),
    Member(3, NameLocKey),
    Member(4, RewardId));

VANT_CLASS(GarageCleanupPatternRowInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Pattern));

VANT_CLASS(GarageCleanupPatternSetInfo, "Code.GameLogic.GameEvents",
    Member(1, ConfigKey),
    Member(2, Pattern1),
    Member(3, Pattern2),
    Member(4, Pattern3),
    Member(5, Pattern4));

VANT_RECORD(GarageCleanupPatternRowSource, "Code.GameLogic.GameEvents",
    Field(ConfigKey),
    Field(Row),
    Field(Column));

VANT_RECORD(GarageCleanupPatternSetSource, "Code.GameLogic.GameEvents",
    Field(ConfigKey),
    Field(Pattern1),
    Field(Pattern1Reward),
    Field(Pattern1LocKey),
    Field(Pattern2),
    Field(Pattern2Reward),
    Field(Pattern2LocKey),
    Field(Pattern3),
    Field(Pattern3Reward),
    Field(Pattern3LocKey),
    Field(Pattern4),
    Field(Pattern4Reward),
    Field(Pattern4LocKey));

GarageCleanupPatternRowInfo GarageCleanupPatternRowSource::ToConfigData(IConfigurationResolver&) const {
    GarageCleanupPatternRowInfo info;
    // The same numbering as the generated keys: the sheet's Row 0 is the top row, and a row
    // numbered from 1 would be looked up one place too low.
    info.ConfigKey = {ConfigKey, Row};
    info.Pattern = Column;
    return info;
}

GarageCleanupPatternSetInfo GarageCleanupPatternSetSource::ToConfigData(IConfigurationResolver&) const {
    GarageCleanupPatternSetInfo info;
    info.ConfigKey = ConfigKey;
    // Only the list of ids is required. Reward and name are passed on unchecked.
    info.Pattern1 = MakeTier(Required(Pattern1, "Pattern1"), Pattern1Reward, Pattern1LocKey);
    info.Pattern2 = MakeTier(Required(Pattern2, "Pattern2"), Pattern2Reward, Pattern2LocKey);
    info.Pattern3 = MakeTier(Required(Pattern3, "Pattern3"), Pattern3Reward, Pattern3LocKey);
    info.Pattern4 = MakeTier(Required(Pattern4, "Pattern4"), Pattern4Reward, Pattern4LocKey);
    return info;
}

} // namespace GameLogic
