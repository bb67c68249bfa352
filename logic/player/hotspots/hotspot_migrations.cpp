/*
 * Holds the data for one redesigned map area and strips the second driveway's hotspots from a
 * player's progress. The remapping table is plain data, built on the first request and shared by
 * every caller. The migration does not read that table: it works from its own fixed id list and
 * calls the progress state directly.
 */
#include "logic/player/hotspots/hotspot_migrations.h"

#include <initializer_list>
#include <utility>

#include "logic/player/hotspots/hotspot_id.h"
#include "logic/player/player_model.h"
#include "logic/player/progress/progress_state.h"

namespace GameLogic {

namespace {

using enum HotspotId;

/// Every id of each span, both ends included.
std::vector<HotspotId> Spans(std::initializer_list<std::pair<HotspotId, HotspotId>> spans) {
    std::vector<HotspotId> ids;
    for (const auto& [first, last] : spans) {
        // Counts through the numeric values, so a span takes in every number between its ends,
        // named in the enum or not: 5 to 7 gives 5, 6, 7. Renumbering hotspots, or placing one
        // between two ends, changes what the spans cover. A span whose first exceeds its last adds
        // nothing.
        for (auto id = static_cast<int32_t>(first); id <= static_cast<int32_t>(last); ++id) {
            ids.push_back(HotspotId{id});
        }
    }
    return ids;
}

HotspotRemapping RightGarden() {
    // Old and new lists are not paired by position: two old unlock hotspots stand against three
    // new ones.
    return {
        .OldTaskHotspots = Spans({{GardenRightStairsRemoveWood, GardenRightFountainPlaceTop},
                                  {GardenRightPlaceLamps1, GardenRightPlaceLamps2},
                                  {GardenRightFountainFixBody, GardenRightGardenGatePaint}}),
        .OldUnlockHotspots = {GardenRightUnlockVellmoorSideEntrance, GardenRightUnlockWaterGarden},
        .NewTaskHotspots = Spans({{GardenRight20EntryRemoveWood, GardenRight20BirdHouseBirdsArrive}}),
        .NewUnlockHotspots = {GardenRight20UnlockVellmoorSideEntrance, GardenRight20UnlockWaterGarden,
                              GardenRight20UnlockContinuation},
        .OldObjectStates = {{"GardenFountain", "Default", "State7"}, {"GardenGate", "Default", "State6"}},
        .NewObjectStates = {{"GardenFountain20", "Default", "State9"}, {"GardenGate20", "Default", "State7"}},
    };
}

constexpr HotspotId SecondDriveway[] = {
    Driveway2AddtilesFlowerBedRoundLeft,
    Driveway2AddFlowersRoundLeft,
    Driveway2AddtilesFlowerBedRoundRight,
    Driveway2AddFlowersRoundRight,
    Driveway2AddtilesFlowerBedLongRight,
    Driveway2RemoveMailboxBush,
    Driveway2RemoveBush,
    Driveway2AddFlowersLongRight,
    Driveway2PaintMailboxAttachTop,
    Driveway2PutTopDecorationToPlace,
    Driveway2AddtilesFlowerBedLongLeft,
    Driveway2AddFlowersLongLeft,
};

} // namespace

const std::vector<HotspotRemapping>& HotspotRemappings() {
    static const std::vector<HotspotRemapping> remappings = {RightGarden()};
    return remappings;
}

bool HotspotMigrations::MigrateHotspotsApril2022(PlayerModel& player) {
    // Visible and completed hotspots are taken back by separate calls, so both passes need the
    // full list.
    for (const HotspotId id : SecondDriveway) player.ProgressState->RemoveVisibleIfExists(id);
    for (const HotspotId id : SecondDriveway) player.ProgressState->RemoveCompletedIfExists(id);
    return true;
}

} // namespace GameLogic
