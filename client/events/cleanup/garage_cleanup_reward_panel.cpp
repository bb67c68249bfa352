/*
 * Builds and clears the reward entries for the panels over the card. A refill calls
 * `ClearRewards`, then `AddRewards` for one or more rows, and last `ShowRewards` with whether any
 * entry was made.
 */
#include "client/events/cleanup/garage_cleanup_reward_panel.h"

#include "logic/events/garage_cleanup/garage_cleanup_reward_info.h"

namespace Client {

using namespace Engine;

void GarageCleanupRewardPanel::Close() {
    SetActive(this, false);
}

void GarageCleanupRewardPanel::ClearRewards() {
    // The loop works on a list of its own, so destroying entries doesn't disturb the iteration.
    const std::vector<QQuickItem*> entries = ChildrenOf(_rewardParent);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) DestroyObject(*entry);
}

bool GarageCleanupRewardPanel::AddRewards(const GameLogic::GarageCleanupRewardInfo* row) {
    if (!row) return false;

    bool made = false;
    for (const auto& reward : row->Rewards.OrEmpty()) {
        Instantiate<GarageCleanupFillReward>(_rewardTemplate.Get(), _rewardParent)->SetReward(reward);
        made = true;
    }
    return made;
}

void GarageCleanupRewardPanel::ShowRewards(bool shown) {
    SetActive(_rewardPanel, shown);
}

} // namespace Client
