// What saved players need when an area of the map is redesigned. The game applies none of it by itself.
#pragma once

#include <string_view>
#include <vector>

#include "logic/vocabulary.h"

namespace GameLogic {

/// The hotspots and map objects of an area, before and after its redesign.
struct HotspotRemapping {
    struct ObjectState {
        std::string_view ObjectName;
        std::string_view GroupName;
        std::string_view StateName;
    };

    std::vector<HotspotId> OldTaskHotspots;
    std::vector<HotspotId> OldUnlockHotspots;
    std::vector<HotspotId> NewTaskHotspots;
    std::vector<HotspotId> NewUnlockHotspots;
    std::vector<ObjectState> OldObjectStates;
    std::vector<ObjectState> NewObjectStates;
};

const std::vector<HotspotRemapping>& HotspotRemappings();

namespace HotspotMigrations {

/// Takes back the tasks of the second driveway, visible or completed. Always true.
bool MigrateHotspotsApril2022(PlayerModel& player);

} // namespace HotspotMigrations
} // namespace GameLogic
