/*
 * Builds a comma-separated balancing table of the items that merge goal hotspots ask for and give,
 * with a column for each area. `DumpItemAmountsIntoLog` counts area by area through
 * `GetItemAndRewardCountsInHotspots`, then passes the results to `WriteItemsPerAreaIntoFile`,
 * which formats them. The lists it passes run in parallel: the same index means the same area in
 * each, in the order of `Areas`. Required items are converted to first-level items of their chain,
 * so that demands for different levels add up in one row.
 */
#include "client/debug/dumps/hotspot_items_per_area.h"

#include <algorithm>

#include "logic/board/chains/merge_chain_definition.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_math.h"
#include "logic/config/shared_game_config.h"
#include "logic/player/hotspots/hotspot_definition.h"
#include "logic/player/requirements/requirements.h"
#include "logic/player/rewards/rewards.h"
#include "sdk/core/enum.h"
#include "sdk/core/logging/engine_log.h"
#include "sdk/core/text/format.h"

namespace Client {

using namespace Vantor;
using GameLogic::HotspotId;
using GameLogic::ItemType;

namespace {

// Balancing sheets name the areas by these numbers.
static_assert(static_cast<int32_t>(HotspotId::DrivewayGateRemoveLongGrass) == 200);
static_assert(static_cast<int32_t>(HotspotId::DrivewayLastHotspot) == 421);
static_assert(static_cast<int32_t>(HotspotId::GarageLastHotspot) == 1649);
static_assert(static_cast<int32_t>(HotspotId::VellmoorHallRightUnlockJapaneseGarden) == 3200);
static_assert(static_cast<int32_t>(HotspotId::VellmoorStairsLastHotspot) == 675);

/// Two equal items merge into one of the next level.
constexpr int64_t MergeCopies = 2;

void AddCount(ItemTypeCounts& counts, ItemType itemType, int32_t count) {
    // A linear search in a plain list keeps the items in the order they were first met, which
    // becomes the order of the table's rows.
    const auto found = std::ranges::find(counts, itemType, &std::pair<ItemType, int32_t>::first);
    if (found == counts.end()) {
        counts.emplace_back(itemType, count);
    } else {
        found->second += count;
    }
}

/// The first item of the item's chain, and how many of it the item takes.
std::pair<ItemType, int32_t> InFirstLevelItems(const GameLogic::ItemDefinition& item, int32_t amount) {
    const GameLogic::MergeChainDefinition* chain = item.MergeChainRef.MaybeRef();
    // An item outside a chain has nothing to be converted to and counts as itself.
    if (!chain) return {item.ConfigKey, amount};
    // Keeps the level passed to `BaseItemsNeeded` at 1 or more, whatever the chain reports.
    const int32_t level = std::max(1, chain->GetItemLevel(item.ConfigKey));
    // The amount is multiplied by the first-level items that one such item takes: if that is 4, an
    // amount of 3 gives 12. The product is narrowed to 32 bits and has to fit.
    return {chain->First(), static_cast<int32_t>(amount * GameLogic::MergeMath::BaseItemsNeeded(level, MergeCopies))};
}

// Writes one row per item, at the first area that has it. With three areas, an item first met in
// the second with a count of 5 and absent from the third gives "Item,,5,0".
void AppendLines(std::string& text, const std::vector<ItemTypeCounts>& perArea) {
    // Holds the items that already have a row, since that row covers the later areas too. The list
    // is new for each call, so an item can have one row among the needed items and another among
    // the rewards.
    std::vector<ItemType> listed;
    for (size_t area = 0; area < perArea.size(); ++area) {
        for (const auto& [itemType, count] : perArea[area]) {
            if (std::ranges::find(listed, itemType) != listed.end()) continue;
            listed.push_back(itemType);
            text += EnumToString(itemType);
            // Leaves one empty cell for each area before this one, so that the counts line up with
            // the header.
            text += std::string(area, ',');
            // Starting at `area` loses nothing: had an earlier area held the item, its row would
            // have been written there.
            for (size_t column = area; column < perArea.size(); ++column) {
                const auto& counts = perArea[column];
                const auto found = std::ranges::find(counts, itemType, &std::pair<ItemType, int32_t>::first);
                text += Format(",{0}", found == counts.end() ? 0 : found->second);
            }
            text += '\n';
        }
    }
}

} // namespace

const std::vector<HotspotArea>& HotspotItemsPerAreaDebugHelper::Areas() {
    // Built on the first call and then shared. The order here is the order of the table's columns,
    // and each range relies on the numeric values of its hotspot ids.
    static const std::vector<HotspotArea> areas = {
        {"Driveway Gate", HotspotId::DrivewayGateRemoveLongGrass, HotspotId::DrivewayGateLastHotspot},
        {"Driveway", HotspotId::DrivewayRemoveTrash1, HotspotId::DrivewayLastHotspot},
        {"Garden Right", HotspotId::GardenRightStairsRemoveWood, HotspotId::GardenRightLastHotspot},
        {"Water Garden", HotspotId::WaterGardenBridgeRemoveOld, HotspotId::WaterGardenLastHotspot},
        {"Garage", HotspotId::GarageCleanUpFront, HotspotId::GarageLastHotspot},
        {"Beach Right", HotspotId::BeachRightClearPath, HotspotId::BeachRightLastHotspot},
        {"Vellmoor Side Entrance", HotspotId::VellmoorSideEntranceClearPath1,
         HotspotId::VellmoorSideEntranceLastHotspot},
        {"Beach Harbour", HotspotId::BeachHarbourClearEntryRoad1, HotspotId::BeachHarbourLastHotspot},
        {"Vellmoor Right Filler", HotspotId::VellmoorRightFillerPruneTree1, HotspotId::VellmoorRightFillerLastHotspot},
        {"Vellmoor Hall Right", HotspotId::VellmoorHallRightUnlockJapaneseGarden,
         HotspotId::VellmoorHallRightLastHotSpot},
        {"Japanese Garden", HotspotId::JapaneseGardenClearPathWay, HotspotId::JapaneseGardenLastHotspot},
        {"Pool Area", HotspotId::SwimmingPoolEntryRemoveBranchesLeftPath, HotspotId::SwimmingPoolLastHotspot},
        {"Vellmoor Stairs & Plaza", HotspotId::VellmoorStairsRemoveTrash, HotspotId::VellmoorStairsLastHotspot},
    };
    return areas;
}

AreaItemCounts HotspotItemsPerAreaDebugHelper::GetItemAndRewardCountsInHotspots(
    const GameLogic::SharedGameConfig& config, HotspotId first, HotspotId last) {
    AreaItemCounts counts;
    // Steps through the ids as numbers, so values in the range without a definition are expected;
    // the lookup gives null for them and they are skipped.
    for (int32_t id = static_cast<int32_t>(first); id < static_cast<int32_t>(last); ++id) {
        const GameLogic::HotspotDefinition* hotspot = config.HotspotDefinitions.TryGetValue(static_cast<HotspotId>(id));
        if (!hotspot || hotspot->Type != GameLogic::HotspotType::MergeGoal) continue;

        for (const auto& requirement : hotspot->Requirements.OrEmpty()) {
            // Requirements of other kinds fail the cast and are left out of the count.
            const auto* item = dynamic_cast<const GameLogic::PlayerItemRequirement*>(requirement.Get());
            if (!item) continue;
            const auto [firstItem, needed] = InFirstLevelItems(item->Item(), item->Requirement);
            // Requirements that lead to the same first item are summed, within one hotspot and
            // across the area.
            AddCount(counts.ItemsNeeded, firstItem, needed);
        }
        const auto& rewards = hotspot->Rewards.OrEmpty();
        // The reward read is the second in the list, so a hotspot with fewer than two adds
        // nothing.
        if (rewards.size() > 1) {
            if (const auto* item = dynamic_cast<const GameLogic::RewardItem*>(rewards[1].Get()))
                AddCount(counts.RewardItems, item->ItemRef.Key(), 1);
        }
    }
    return counts;
}

// Returns the table as text and writes no file itself.
std::string HotspotItemsPerAreaDebugHelper::WriteItemsPerAreaIntoFile(const std::vector<std::string>& areaNames,
                                                                      const std::vector<ItemTypeCounts>& itemsPerArea,
                                                                      const std::vector<ItemTypeCounts>& rewardsPerArea,
                                                                      const std::vector<int32_t>& experiencePerArea) {
    std::string text;
    // The comma before each name leaves the first header cell empty, above the column of item
    // names.
    for (const std::string& name : areaNames) text += "," + name;
    text += '\n';
    // Needed items come first and rewards follow directly, with no line between the two blocks.
    AppendLines(text, itemsPerArea);
    AppendLines(text, rewardsPerArea);
    text += "Experience";
    for (const int32_t experience : experiencePerArea) text += Format(",{0}", experience);
    text += '\n';
    return text;
}

std::string HotspotItemsPerAreaDebugHelper::DumpItemAmountsIntoLog(const GameLogic::SharedGameConfig& config) {
    std::vector<std::string> names;
    std::vector<ItemTypeCounts> items;
    std::vector<ItemTypeCounts> rewards;
    std::vector<int32_t> experience;
    for (const HotspotArea& area : Areas()) {
        // Not const, so that the lists can be moved out of it below.
        AreaItemCounts counts = GetItemAndRewardCountsInHotspots(config, area.FirstHotspot, area.LastHotspot);
        names.emplace_back(area.Name);
        items.push_back(std::move(counts.ItemsNeeded));
        rewards.push_back(std::move(counts.RewardItems));
        experience.push_back(counts.Experience);
    }
    std::string table = WriteItemsPerAreaIntoFile(names, items, rewards, experience);
    // The log gets the whole table as a single message, and the caller gets the same text.
    EngineLog::Write(EngineLogType::Log, table);
    return table;
}

} // namespace Client
