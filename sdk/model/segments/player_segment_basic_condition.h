// The condition that a row of the segment sheet spells: requirements on properties, and membership of other segments.
#pragma once

#include <string>
#include <vector>

#include "sdk/model/segments/player_condition.h"
#include "sdk/model/segments/player_property_requirement.h"

namespace Vantor {

/// A list that is null or empty asks nothing. Nobody is a member of a segment that the player's config lacks.
struct PlayerSegmentBasicCondition final : PlayerCondition {
    Nullable<std::vector<PlayerPropertyRequirement>> PropertyRequirements;
    Nullable<std::vector<PlayerSegmentId>> RequireAnySegment;
    Nullable<std::vector<PlayerSegmentId>> RequireAllSegments;

    PlayerSegmentBasicCondition() = default;
    PlayerSegmentBasicCondition(Nullable<std::vector<PlayerPropertyRequirement>> propertyRequirements,
                                Nullable<std::vector<PlayerSegmentId>> requireAnySegment,
                                Nullable<std::vector<PlayerSegmentId>> requireAllSegments);

    bool MatchesPlayer(const IPlayerModelBase& player) const override;
    std::vector<PlayerSegmentId> GetSegmentReferences() const override;
    /// For dashboards.
    std::string Describe() const;
};
VANT_DECLARE(PlayerSegmentBasicCondition);

} // namespace Vantor
