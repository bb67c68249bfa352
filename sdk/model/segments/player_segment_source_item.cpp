#include "sdk/model/segments/player_segment_source_item.h"

#include "sdk/config/sheets/spreadsheet_content.h"
#include "sdk/core/exceptions.h"
#include "sdk/model/segments/player_segment_basic_condition.h"
#include "sdk/serialization/table.h"

namespace Vantor {

VANT_RECORD(PlayerSegmentColumns, "Vantor.Core.Player",
    Field(SegmentId),
    Field(DisplayName),
    Field(Description),
    Field(PropId),
    Field(PropMin),
    Field(PropMax),
    Field(RequireAnySegment),
    Field(RequireAllSegments));

Shared<const PlayerCondition> PlayerSegmentColumns::ToCondition() const {
    const auto requireNoSurplus = [&](std::string_view column, const std::vector<std::string>& bounds) {
        if (bounds.size() <= PropId.size()) return;
        throw InvalidOperationException(Format("{0}: {1} has more entries than PropId: {2} vs {3}", SegmentId, column,
                                               bounds.size(), PropId.size()));
    };
    requireNoSurplus("PropMin", PropMin);
    requireNoSurplus("PropMax", PropMax);

    std::vector<PlayerPropertyRequirement> requirements;
    for (size_t i = 0; i < PropId.size(); ++i) {
        requirements.push_back(
            PlayerPropertyRequirement::ParseFromStrings(PropId[i], CellOrEmpty(PropMin, i), CellOrEmpty(PropMax, i)));
    }
    return MakeShared<PlayerSegmentBasicCondition>(std::move(requirements), RequireAnySegment, RequireAllSegments);
}

} // namespace Vantor
