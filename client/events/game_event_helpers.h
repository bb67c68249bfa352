// Level arithmetic that the views of timed events share.
#pragma once

#include <cstdint>

namespace GameLogic {
struct EventLevels;
}

namespace Client::GameEventHelpers {

/// The window of levels that a reward bar shows for some points: the levels after `MinLevel` up to `MaxLevel`, and
/// the points that reach those two.
struct ViewedPointsRange {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t MinPoints = 0;
    int32_t MaxPoints = 0;

    bool operator==(const ViewedPointsRange&) const = default;
};

/// Windows are `VisibleLevels` wide (all levels when it is not set) and start at multiples of it. The window of a
/// linear set ends at its last level.
ViewedPointsRange GetViewedPointsRange(const GameLogic::EventLevels& levels, int32_t points);

} // namespace Client::GameEventHelpers
