// Opening and completing the tasks on the estate map.
#pragma once

#include "logic/actions/player_action.h"
#include "logic/actions/return_list.h"

namespace GameLogic {

struct TryMakeHotspotVisible final : PlayerAction {
    GameLogic::HotspotId HotspotId{};

    TryMakeHotspotVisible() = default;
    explicit TryMakeHotspotVisible(GameLogic::HotspotId hotspotId) : HotspotId(hotspotId) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryMakeHotspotVisible);

/// Returns whether the hotspot was completed. Items on the boards of timed events do not count, and the dry run checks
/// nothing: a view asks `MasterFunctions::CheckIfHotspotCanBeCompleted`.
struct TryToCompleteHotspot final : PlayerAction {
    HotspotId HotspotIdForComplete{};
    ReturnSlot<bool> ReturnList;

    TryToCompleteHotspot() = default;
    explicit TryToCompleteHotspot(HotspotId hotspotId, GameLogic::ReturnList<bool> returnList = nullptr)
        : HotspotIdForComplete(hotspotId), ReturnList(std::move(returnList)) {}
    VantActionResult Execute(PlayerModel& player, bool commit) const override;
};
VANT_DECLARE(TryToCompleteHotspot);

} // namespace GameLogic
