/*
 * Finds the window of levels around the player's points by integer division, then asks the levels
 * for the points at both of its ends.
 */
#include "client/events/game_event_helpers.h"

#include "logic/events/levels/event_levels.h"

namespace Client::GameEventHelpers {

using namespace GameLogic;

ViewedPointsRange GetViewedPointsRange(const EventLevels& levels, int32_t points) {
    const int32_t count = levels.Count();
    const int32_t shownAtOnce = levels.VisibleLevels ? *levels.VisibleLevels : count;
    const int32_t reached = levels.TryGetLevelAtPoints(points);

    ViewedPointsRange range;
    // With 10 levels shown 4 at once, level 9 gives 9 / 4 * 4 = 8, so the window is 8 to 12, cut
    // to 10 unless the levels loop. The zero test avoids a division by zero.
    range.MinLevel = shownAtOnce == 0 ? 0 : reached / shownAtOnce * shownAtOnce;
    range.MaxLevel = range.MinLevel + shownAtOnce;
    if (!levels.IsLooping() && range.MaxLevel > count) range.MaxLevel = count;
    range.MinPoints = levels.GetPointsAtLevel(range.MinLevel);
    range.MaxPoints = levels.GetPointsAtLevel(range.MaxLevel);
    return range;
}

} // namespace Client::GameEventHelpers
