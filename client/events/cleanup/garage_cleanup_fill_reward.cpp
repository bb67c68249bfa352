/*
 * Shows a reward either as an item or as an amount, and shows the item that a slot needs.
 * SetReward switches between the two looks and keeps the reward only when it is an item.
 * OnRewardClicked depends on that kept reward to open the info.
 */
#include "client/events/cleanup/garage_cleanup_fill_reward.h"

#include "client/board/popups/item_info_openers.h"
#include "client/ui/popups/menu_controller.h"
#include "logic/player/rewards/rewards.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

// The reward must not be null. Both branches set all four views, so an entry can be reused for a
// reward of the other kind without leftovers.
void GarageCleanupFillReward::SetReward(Vantor::Shared<const PlayerReward> reward) {
    if (const auto* item = dynamic_cast<const GameLogic::RewardItem*>(reward.Get())) {
        _rewardItem = reward;
        SetActive(_rewardSkeletonIndicator, true);
        _rewardSkeletonIndicator->SetIndicator(item->Item(), 0, 0, [this](auto&&...) { OnRewardClicked(); });
        _rewardSkeletonIndicator->HideAmount();
        _rewardHint->Hide();
        _rewardIndicator->SetActive(false);
        SetActive(_infoButton, true);
        return;
    }
    _rewardItem = nullptr;
    SetActive(_rewardSkeletonIndicator, false);
    SetActive(_rewardHint, true);
    _rewardHint->ShowRewardHint(*reward);
    _rewardIndicator->SetActive(true);
    _rewardIndicator->SetRewardItem(reward.Get());
    SetActive(_infoButton, false);
}

void GarageCleanupFillReward::OnRewardClicked() {
    MenuController* menus = MenuController::Instance();
    if (!_rewardItem || !menus || menus->RefusesClick(this)) return;

    ShowPlayerRewardInfoPopupMenu(*menus, *_rewardItem);
}

void GarageCleanupFillItemIndicator::SetIndicator(Vantor::Ptr<const ItemDefinition> item, int amountAvailable,
                                                  int amountNeeded, bool highlighted) {
    if (item) {
        SkeletonInfoItemIndicator::SetIndicator(*item, amountAvailable, amountNeeded, {});
    } else {
        // A null item removes the old picture and its callback, and overrides a highlight that the
        // caller asked for.
        Clear();
        highlighted = false;
    }
    SetActive(_highlight, highlighted);
}

void GarageCleanupFillItemIndicator::Clear() {
    DisposeSkeleton();
    DisableImage();
    ClearViewCallback();
}

} // namespace Client
