/*
 * Looks up a tool item in a small fixed table to get the audio tag of its goal sound.
 */
#include "client/audio/item_to_merge_goal_audio.h"

#include <algorithm>

namespace Client::ItemToMergeGoalAudio {

using GameLogic::ItemType;

const std::vector<std::pair<ItemType, AudioTags>>& definitions() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::pair<ItemType, AudioTags>> table{
        {ItemType::GardenTools_07, AudioTags::SfxHotSpotRake},
        {ItemType::GardenTools_08, AudioTags::SfxHotSpotTrim},
        {ItemType::GardenTools_10, AudioTags::SfxHotSpotSawWood},
        {ItemType::GardenTools_04, AudioTags::SfxHotSpotChopWood},
        {ItemType::GardenTools_05, AudioTags::SfxHotSpotDig},
        {ItemType::GardenTools_11, AudioTags::SfxHotSpotDig},
        {ItemType::GardenGloves_03, AudioTags::SfxHotSpotClearBranches},
        {ItemType::OrangeFlower_06, AudioTags::SfxHotspotPlant},
    };
    return table;
}

// A linear search by the pair's first member. GardenTools_05 and GardenTools_11 both give the dig
// sound; an item without a row gives no value.
std::optional<AudioTags> Find(ItemType tool) {
    const auto& table = definitions();
    const auto found = std::ranges::find(table, tool, &std::pair<ItemType, AudioTags>::first);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

} // namespace Client::ItemToMergeGoalAudio
