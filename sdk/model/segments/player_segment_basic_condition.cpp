/*
 * Decides whether a player meets the property requirements and belongs to the segments that a
 * condition names. Membership is worked out by asking the other segment's own condition, so one
 * question may run through a chain of segments. The same lists also yield the references that
 * PlayerSegmentInfoBase::CheckInternalReferences inspects, and a readable description.
 */
#include "sdk/model/segments/player_segment_basic_condition.h"

#include <algorithm>

#include "sdk/config/shared_game_config_base.h"
#include "sdk/model/player/player_model_base.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_ABSTRACT(PlayerCondition, "Vantor.Core.Player");

VANT_CLASS(PlayerSegmentBasicCondition, "Vantor.Core.Player",
    Base(PlayerCondition), TypeCode(1000),
    Member(1, PropertyRequirements),
    Member(2, RequireAnySegment),
    Member(3, RequireAllSegments));

PlayerSegmentBasicCondition::PlayerSegmentBasicCondition(
    Nullable<std::vector<PlayerPropertyRequirement>> propertyRequirements,
    Nullable<std::vector<PlayerSegmentId>> requireAnySegment, Nullable<std::vector<PlayerSegmentId>> requireAllSegments)
    : PropertyRequirements(std::move(propertyRequirements)),
      RequireAnySegment(std::move(requireAnySegment)),
      RequireAllSegments(std::move(requireAllSegments)) {}

bool PlayerSegmentBasicCondition::MatchesPlayer(const IPlayerModelBase& player) const {
    const auto isMet = [&](const PlayerPropertyRequirement& requirement) { return requirement.MatchesPlayer(player); };
    // Looks the segment up in the player's own config and may come back to this class through that
    // segment's condition. The recursion ends if references lead only to earlier rows, as
    // CheckInternalReferences demands.
    const auto isMemberOf = [&](PlayerSegmentId segmentId) {
        const PlayerSegmentInfoBase* segment = player.GameConfig->TryGetPlayerSegmentInfo(segmentId);
        return segment && segment->MatchesPlayer(player);
    };

    const std::vector<PlayerSegmentId>& alternatives = RequireAnySegment.OrEmpty();
    return std::ranges::all_of(PropertyRequirements.OrEmpty(), isMet) &&
           (alternatives.empty() || std::ranges::any_of(alternatives, isMemberOf)) &&
           std::ranges::all_of(RequireAllSegments.OrEmpty(), isMemberOf);
}

// Works on a copy of the first list. A segment named in both lists appears twice.
std::vector<PlayerSegmentId> PlayerSegmentBasicCondition::GetSegmentReferences() const {
    std::vector<PlayerSegmentId> references = RequireAnySegment.OrEmpty();
    std::ranges::copy(RequireAllSegments.OrEmpty(), std::back_inserter(references));
    return references;
}

// Segments A or B, segment C and a requirement of Level from 5 up read as "(A OR B) AND (C) AND
// (Level >= 5)".
std::string PlayerSegmentBasicCondition::Describe() const {
    std::vector<std::string> parts;
    if (!RequireAnySegment.OrEmpty().empty()) parts.push_back(Join(" OR ", *RequireAnySegment));
    if (!RequireAllSegments.OrEmpty().empty()) parts.push_back(Join(" AND ", *RequireAllSegments));
    if (PropertyRequirements) parts.push_back(Join(" AND ", *PropertyRequirements));

    return parts.empty() ? "all players" : Format("({0})", Join(") AND (", parts));
}

} // namespace Vantor
