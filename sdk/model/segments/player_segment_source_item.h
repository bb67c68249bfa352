// A row of the segment sheet.
#pragma once

#include <string>
#include <vector>

#include "sdk/model/segments/player_condition.h"
#include "sdk/model/segments/player_property_id.h"

namespace Vantor {

struct PlayerSegmentColumns {
    PlayerSegmentId SegmentId;
    Nullable<std::string> DisplayName;
    Nullable<std::string> Description;
    std::vector<Shared<const PlayerPropertyId>> PropId;
    /// Matched to `PropId` by position. They stay texts until then, as it is the property that knows their type.
    std::vector<std::string> PropMin;
    std::vector<std::string> PropMax;
    Nullable<std::vector<PlayerSegmentId>> RequireAnySegment;
    Nullable<std::vector<PlayerSegmentId>> RequireAllSegments;

    Shared<const PlayerCondition> ToCondition() const;
};
VANT_DECLARE(PlayerSegmentColumns);

/// A game's row derives from this, with the table `VANT_RECORD(…, Base(PlayerSegmentColumns))`.
template <class TSegmentInfo>
struct PlayerSegmentBasicInfoSourceItemBase : PlayerSegmentColumns {
    TSegmentInfo ToConfigData() const { return TSegmentInfo(SegmentId, ToCondition(), DisplayName, Description); }
};

} // namespace Vantor
