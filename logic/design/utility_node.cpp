/*
 * Ranks a graph's merge goals by the production time of their requirements and deals out rewards
 * from two queues, one of experience and one of chests. Each goal takes the front of each queue,
 * so the order of the counts decides what the hardest goals get.
 */
#include "logic/design/utility_node.h"

#include <algorithm>

namespace GameLogic::HotspotChart {

double UtilityNode::CalculateDifficulty(const ItemCounts& requirements) {
    return ItemRelations::TotalDifficultyToFulfillRequirement(requirements);
}

std::deque<ItemType> UtilityNode::GetItemQueue(const ItemCounts& itemCounts, bool fillMissing,
                                               ItemType missingFillItemType, int32_t totalNeeded) {
    std::deque<ItemType> queue;
    for (const auto& [itemType, count] : itemCounts) {
        for (int32_t index = 0; index < count; ++index) queue.push_back(itemType);
    }
    if (fillMissing) {
        while (static_cast<int32_t>(queue.size()) < totalNeeded) queue.push_back(missingFillItemType);
    }
    return queue;
}

void UtilityNode::SetRewards() const {
    struct Goal {
        MergeGoalNode* Node;
        double Difficulty;
    };
    std::vector<Goal> goals;
    for (MergeGoalNode* node : Graph().NodesOf<MergeGoalNode>())
        goals.push_back({node, CalculateDifficulty(node->GetRequirements())});
    // Stable, so goals of equal difficulty keep their graph order and repeated runs deal alike.
    std::ranges::stable_sort(goals, std::ranges::greater(), &Goal::Difficulty);

    // The default counts list 110 experience items, so with 115 goals the last five get
    // Experience_01. With fewer goals, the rest of the queue goes unused.
    std::deque<ItemType> experience =
        GetItemQueue(xpCounts, true, ItemType::Experience_01, static_cast<int32_t>(goals.size()));
    std::deque<ItemType> chests = GetItemQueue(rewardsItems, false, ItemType::None, 0);
    for (const Goal& goal : goals) {
        std::vector<HotspotNodeItemPair> rewards;
        if (!experience.empty()) {
            rewards.push_back({experience.front(), 1});
            experience.pop_front();
        }
        if (!chests.empty()) {
            rewards.push_back({chests.front(), 1});
            chests.pop_front();
        }
        goal.Node->SetRewards(std::move(rewards));
    }
}

} // namespace GameLogic::HotspotChart
