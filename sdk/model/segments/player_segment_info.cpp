/*
 * Defines what a segment consists of and checks how the segments of a config refer to one another.
 * The check walks the segments in config order and lets a condition name only those already
 * passed. That rules out cycles, on which matching a player could recurse without end. The first
 * bad reference stops the walk with an exception that tells its cause.
 */
#include "sdk/model/segments/player_segment_info.h"

#include "sdk/config/shared_game_config_base.h"
#include "sdk/core/collections/ordered_set.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/text/format.h"
#include "sdk/serialization/table.h"

namespace Vantor {
namespace {

// Expects a reference that has already failed the check. Once a missing segment and a
// self-reference are ruled out, the one cause left is a row that comes later.
std::string DescribeBadReference(const ISharedGameConfig& config, PlayerSegmentId from, PlayerSegmentId to) {
    constexpr std::string_view Rule =
        "An internal reference can only refer to a row that has been encountered before it in the sheet.";

    if (!config.TryGetPlayerSegmentInfo(to)) {
        return Format("Player segment {0} refers to nonexistent segment {1}", from, to);
    }
    if (from == to) return Format("Player segment {0} refers to itself. {1}", from, Rule);
    return Format("Player segment {0} refers to other segment {1} that comes later in the sheet. {2}", from, to, Rule);
}

} // namespace

VANT_ABSTRACT(PlayerSegmentInfoBase, "Vantor.Core.Player",
    Member(100, SegmentId),
    Member(103, PlayerCondition),
    Member(102, DisplayName),
    Member(101, Description));

VANT_CLASS(DefaultPlayerSegmentInfo, "Vantor.Core.Player",
    Base(PlayerSegmentInfoBase));

// The type is written Vantor::PlayerCondition because the member of the same name hides it inside
// the class.
PlayerSegmentInfoBase::PlayerSegmentInfoBase(PlayerSegmentId segmentId,
                                             Shared<const Vantor::PlayerCondition> playerCondition,
                                             Nullable<std::string> displayName, Nullable<std::string> description)
    : SegmentId(segmentId),
      PlayerCondition(std::move(playerCondition)),
      DisplayName(std::move(displayName)),
      Description(std::move(description)) {
    if (!SegmentId) throw ArgumentNullException("segmentId");
    // Tests the member, as the parameter is null after the move.
    if (!PlayerCondition) throw ArgumentNullException("playerCondition");
}

void PlayerSegmentInfoBase::CheckInternalReferences(const ISharedGameConfig& config) {
    OrderedSet<PlayerSegmentId> seen;
    for (const PlayerSegmentInfoBase& segment : config.AllPlayerSegments()) {
        for (const PlayerSegmentId reference : segment.PlayerCondition->GetSegmentReferences()) {
            if (seen.Contains(reference)) continue;
            throw InvalidOperationException(DescribeBadReference(config, segment.SegmentId, reference));
        }
        // Added only after its own references are checked, so that a segment naming itself fails.
        // With rows A, B, C, a reference from C to A passes and one from A to C throws.
        seen.Add(segment.SegmentId);
    }
}

} // namespace Vantor
