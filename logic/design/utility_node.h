// Hands out the experience and the chests of an area's merge goals, the hardest goals first. An editing tool.
#pragma once

#include <deque>
#include <string>

#include "logic/design/hotspot_chart.h"

namespace GameLogic::HotspotChart {

class UtilityNode final : public Design::DesignNode {
public:
    /// How many goals get each experience item, hardest first; the rest get the smallest.
    ItemCounts xpCounts = {{ItemType::Experience_05, 20},
                           {ItemType::Experience_04, 30},
                           {ItemType::Experience_03, 30},
                           {ItemType::Experience_02, 30}};
    /// How many goals get each chest, hardest first; the rest get none.
    ItemCounts rewardsItems = {{ItemType::BronzeCoinChest_01, 8},
                               {ItemType::FancyBlueChest_01, 5},
                               {ItemType::BrownChest_01, 4},
                               {ItemType::ClothCoveredBrownBox_01, 6},
                               {ItemType::EnergyChest_01, 7}};
    std::string xp;

    std::string_view Kind() const override { return "UtilityNode"; }

    static double CalculateDifficulty(const ItemCounts& requirements);
    /// Each item type as often as its count, in order; with `fillMissing`, topped up with `missingFillItemType` to
    /// `totalNeeded` entries.
    static std::deque<ItemType> GetItemQueue(const ItemCounts& itemCounts, bool fillMissing,
                                             ItemType missingFillItemType, int32_t totalNeeded);

    /// Replaces the rewards of every merge goal of the graph.
    void SetRewards() const;
};

} // namespace GameLogic::HotspotChart
