/*
 * Sets up one daily task slot and hands in its wanted item. InitializeTask stores the slot, the
 * multiplier and the callback that CompleteDailyTask uses later, and arms the button for one
 * click. A click runs the model's action first; only on success does the reward fly, and the
 * callback is called with the slot index once the flight is over.
 */
#include "client/tasks_inbox/daily_tasks/daily_task_row.h"

#include "client/app/session/player_data_manager.h"
#include "client/app/session/static_action_executor.h"
#include "client/app/session/vantor_client.h"
#include "client/board/flights/rewards_animations.h"
#include "client/map/hotspots/hotspot_controller.h"
#include "client/tasks_inbox/daily_tasks/daily_tasks_popup.h"
#include "logic/actions/progress/daily_task_actions.h"
#include "logic/board/items/item_definition.h"
#include "logic/board/merge_board_id.h"
#include "logic/player/daily_tasks/daily_task_status.h"
#include "logic/player/rewards/rewards.h"
#include "logic/player/wallet/currencies.h"

namespace Client {

using namespace Engine;
using namespace GameLogic;

void DailyTask::InitializeTask(const ItemDefinition* requirement, const ItemDefinition* reward, int zeroBasedIndex,
                               CanDailyTaskBeCompleted canBeCompleted, DoneCallback callAfterComplete, int wantedAmount,
                               int resultMultiplier, IRewardsAnimations* animations) {
    _rewardsAnimations = animations;
    _resultMultiplier = resultMultiplier;
    _requirementItem->InitializeItem(requirement, wantedAmount, reward, canBeCompleted == CanDailyTaskBeCompleted::Yes);
    // The reward side never carries the doable mark, which tells only whether the wanted item can
    // be handed in.
    _rewardItem->InitializeItem(reward, resultMultiplier, reward, false);
    // At most one of the two buttons and the text is visible. Each case sets all three, because a
    // row is initialized again when its state changes and would otherwise keep what the earlier
    // state showed.
    switch (canBeCompleted) {
        case CanDailyTaskBeCompleted::Yes:
            SetActive(_completeButton, true);
            SetActive(_disabledButton, false);
            SetActive(_cannotCompleteText, false);
            break;
        case CanDailyTaskBeCompleted::MissingItem:
            SetActive(_completeButton, false);
            SetActive(_disabledButton, true);
            SetActive(_cannotCompleteText, false);
            break;
        case CanDailyTaskBeCompleted::AlreadyCompleted:
            SetActive(_completeButton, false);
            SetActive(_disabledButton, false);
            SetActive(_cannotCompleteText, true);
            break;
    }
    _index = zeroBasedIndex;
    _callWhenDone = std::move(callAfterComplete);
    // Arms the button again, so a row that is set up anew accepts a click.
    _completeClicked = false;
}

void DailyTask::CompleteDailyTask() {
    // A second click while the first is being handled, or after it succeeded, would hand in
    // another item for the same slot.
    if (_completeClicked) return;
    _completeClicked = true;

    const bool inSession = VantorClient::PlayerContext() != nullptr;
    const ItemDefinition* reward = _rewardItem->ItemDefinition();
    if (!inSession || !reward) return;

    // The model decides first: a hand-in that it refuses must not look like one that it took.
    if (!StaticActionExecutor::Instance().ExecuteAction(InputWantedDailyTaskItem(_index)).IsSuccess()) {
        _completeClicked = false;
        // RefreshRow calls InitializeTask on this same row, which redraws it from the current
        // status and replaces the callback.
        if (auto* popup = GetComponentInParent<DailyTasksPopupMenuSection>(this)) popup->RefreshRow(*this);
        return;
    }
    // Comes after the successful action because the hand-in may have changed what the merge goals
    // can be completed with.
    if (HotspotController* hotspots = HotspotController::Instance()) hotspots->UpdateCompletableMergeGoalsAmount();

    const auto flying =
        MakeShared<RewardItem>(MergeBoardId::Garage, *reward, _resultMultiplier, false, CurrencySource::Unknown);
    // The callback and the index are copied into locals so that the lambda doesn't capture the
    // row, which the popup may destroy while the reward is still flying.
    const DoneCallback done = _callWhenDone;
    const int slot = _index;
    if (_rewardsAnimations) {
        _rewardsAnimations->AnimateRewardsCollection(WorldPosition(_rewardItem), RewardList{flying}, std::nullopt,
                                                     [done, slot] {
                                                         if (done) done(slot);
                                                     });
    } else if (done) {
        // With nothing to animate there is no landing to wait for, so the callback runs at once.
        done(slot);
    }
}

void DailyTask::DisableButtonInteractionAndDoableIcon() {
    SetActive(_completeButton, false);
    SetActive(_disabledButton, true);
    _requirementItem->DisableDoableIcon();
}

} // namespace Client
