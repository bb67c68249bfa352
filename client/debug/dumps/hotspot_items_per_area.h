// What the merge goals of each map area ask for, counted in first-level items, and the item rewards that they give:
// a table for balancing the areas against each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logic/board/item_type.h"
#include "logic/player/hotspots/hotspot_id.h"

namespace GameLogic {
class SharedGameConfig;
}

namespace Client {

/// Item types with their counts, in the order in which they were first counted.
using ItemTypeCounts = std::vector<std::pair<GameLogic::ItemType, int32_t>>;

struct HotspotArea {
    std::string_view Name;
    /// Counted from the first up to the last, which is left out.
    GameLogic::HotspotId FirstHotspot;
    GameLogic::HotspotId LastHotspot;
};

struct AreaItemCounts {
    ItemTypeCounts ItemsNeeded;
    ItemTypeCounts RewardItems;
    int32_t Experience = 0;
};

class HotspotItemsPerAreaDebugHelper {
public:
    static const std::vector<HotspotArea>& Areas();

    /// Counts every area, builds the table and writes it to the log. Returns the table.
    static std::string DumpItemAmountsIntoLog(const GameLogic::SharedGameConfig& config);

    /// Over the merge goals from `first` up to, not including, `last`: each required item as the first-level items
    /// of its chain that it takes, and the second reward of a goal with more than one, when that is an item. The
    /// experience is not counted.
    static AreaItemCounts GetItemAndRewardCountsInHotspots(const GameLogic::SharedGameConfig& config,
                                                           GameLogic::HotspotId first, GameLogic::HotspotId last);

    /// Comma-separated: a header of the areas, a line for each item type under the first area that counts it, the
    /// same for the rewards, and the experience of each area.
    static std::string WriteItemsPerAreaIntoFile(const std::vector<std::string>& areaNames,
                                                 const std::vector<ItemTypeCounts>& itemsPerArea,
                                                 const std::vector<ItemTypeCounts>& rewardsPerArea,
                                                 const std::vector<int32_t>& experiencePerArea);
};

/// Counting the hotspots of each area is not done yet.
class HotspotTextExport {
public:
    static constexpr std::string_view HotspotCountId = "hotspot_count";

    static void ExportHotspotCountsPerArea() {}
};

} // namespace Client
