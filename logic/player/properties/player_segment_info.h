// The game's player segments. They add nothing to the SDK's.
#pragma once

#include "logic/vocabulary.h"
#include "sdk/model/segments/player_segment_info.h"
#include "sdk/model/segments/player_segment_source_item.h"

namespace GameLogic {

struct PlayerSegmentInfo final : PlayerSegmentInfoBase {
    using PlayerSegmentInfoBase::PlayerSegmentInfoBase;
};
VANT_DECLARE(PlayerSegmentInfo);

struct PlayerSegmentInfoSourceItem : PlayerSegmentBasicInfoSourceItemBase<PlayerSegmentInfo> {};
VANT_DECLARE(PlayerSegmentInfoSourceItem);

} // namespace GameLogic
